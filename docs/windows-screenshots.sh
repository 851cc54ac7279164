#!/usr/bin/env bash
# Takes docs/windows-main.png, docs/windows-about.png and
# docs/windows-sound-page.png from the Windows program under Wine: under
# Xvfb with openbox, the program of `make windows-package`'s folder starts
# with the two demo banks, xdotool picks "Amber Pad" and "Hard Lead",
# generates, opens Help > About over the main window, closes it, and opens
# the sound page of a child with Ctrl+I; ImageMagick cuts each shot from the
# screen, the windows with openbox's frames.
#
# Needs `make windows-package` and xvfb, openbox, xdotool, x11-utils and
# imagemagick. Run it from anywhere:
#   docs/windows-screenshots.sh [OUTPUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

screen_width=1920 screen_height=1080
if [[ -z "${AN1X_X_SESSION:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" \
        env AN1X_X_SESSION=1 "$0" "$@"
fi

out=$(realpath "${1:-docs}")
folder=$(echo "$PWD"/build-windows/package/an1x-splicor-*-windows-x64)
[[ -x $folder/an1x-splicor.exe ]] || { echo "run make windows-package first" >&2; exit 1; }

test_name=windows-screenshots.sh
# shellcheck source=SCRIPTDIR/../tests/ui/x_session.sh
source tests/ui/x_session.sh
# shellcheck source=SCRIPTDIR/../tests/windows/wine_window.sh
source tests/windows/wine_window.sh
start_scratch
# A Wine prefix of its own: the user's registry and keepers stay as they are.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
trap 'wineserver -k 2>/dev/null || true; stop_scratch' EXIT
start_window_manager
wineboot --init >/dev/null 2>&1

# The window manager's frame around window $1: the ancestor that is a child
# of the root window. Sets left, top, right and bottom (exclusive).
frame_of() {
    local window=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    for _ in $(seq 10); do
        parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}')
        [[ $parent == "$root" ]] && break
        window=$parent
    done
    local info
    info=$(xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    right=$((left + $(awk '/Width:/ {print $2}' <<<"$info")))
    bottom=$((top + $(awk '/Height:/ {print $2}' <<<"$info")))
}

# The smallest rectangle that holds the frames of windows $1 and $2: sets
# left, top, right and bottom as frame_of does.
frames_of() {
    frame_of "$2"
    local second_left=$left second_top=$top second_right=$right second_bottom=$bottom
    frame_of "$1"
    left=$((left < second_left ? left : second_left)) top=$((top < second_top ? top : second_top))
    right=$((right > second_right ? right : second_right))
    bottom=$((bottom > second_bottom ? bottom : second_bottom))
}

# Cuts the rectangle left, top, right, bottom, kept on the screen, into $1.
shoot() {
    ((left < 0)) && left=0
    ((top < 0)) && top=0
    ((right > screen_width)) && right=$screen_width
    ((bottom > screen_height)) && bottom=$screen_height
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$1"
    echo "wrote $1"
}

# Moves window $1 so that its frame stands with its top left at $2, $3.
move_frame_to() {
    local window=$1 x=$2 y=$3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    frame_of "$window"
    xdotool windowmove "$window" $((X + x - left)) $((Y + y - top))
    sleep 0.5
}

wine "$folder/an1x-splicor.exe" "$PWD/examples/demo-keys-and-pads.an1" \
    "$PWD/examples/demo-bass-and-leads.an1" &
pids+=($!)
activate_wine_window
window=$main_window
# In the middle of the screen, where the About window opens.
frame_of "$window"
move_frame_to "$window" $(((screen_width - right + left) / 2)) \
    $(((screen_height - bottom + top) / 2))
activate_wine_window
sleep 0.5

# "Amber Pad" and "Hard Lead", generate from the button after the second list.
xdotool key --delay 150 alt+1 Down Down Down Down alt+2 Down Down Down Down Down Down Down Down \
    Down Down Tab Tab space
sleep 1
xdotool key --delay 200 alt+3 Down Down
sleep 0.5
frame_of "$window"
shoot "$out/windows-main.png"

# The About window has no frame, only its oval is drawn; Qt on Windows adds
# the program's name to its title. It opens in the middle of the screen,
# over the main window, which the shot holds whole.
xdotool key --delay 300 alt+h Return
wait_for_window About shown
sleep 1.5
about=$(xdotool search --onlyvisible --name '^About' | head -1)
frames_of "$window" "$about"
shoot "$out/windows-about.png"
# A click inside the oval closes it.
eval "$(xdotool getwindowgeometry --shell "$about")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1 mousemove 0 0
wait_for_window About gone
sleep 0.5

# The page of the selected child opens beside the main window; the shot
# holds both.
move_frame_to "$window" 0 0
xdotool windowactivate "$window" 2>/dev/null || true
sleep 0.5
xdotool key ctrl+i
wait_for_window Sound shown
sleep 1.5
page=$(xdotool search --onlyvisible --name '^Sound' | head -1)
frames_of "$window" "$page"
shoot "$out/windows-sound-page.png"
