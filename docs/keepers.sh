#!/usr/bin/env bash
# Takes docs/keepers.png from the real program: under Xvfb, xdotool loads the
# demo banks, keeps sounds from all three lists, opens the keepers window
# with Ctrl+Shift+K, and ImageMagick grabs it beside the main window.
#
# Needs a build and xvfb, xdotool and imagemagick, as docs/screenshot.sh
# does. Run it from anywhere:
#   docs/keepers.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${AN1X_SCREENSHOT_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1400x800x24" \
        env AN1X_SCREENSHOT_DISPLAY=1 "$0" "$@"
fi

output=${1:-docs/keepers.png}
# Settings and data folders of its own: the user's keepers stay as they are.
home=$(mktemp -d)
trap 'kill "$program" "$wm" 2>/dev/null || true; rm -rf "$home"' EXIT
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home build/bin/an1x-splicor &
program=$!

window=$(xdotool search --sync --onlyvisible --name '^AN1x Splicor$' | head -1)
xdotool windowactivate --sync "$window" 2>/dev/null
sleep 1
height=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
menu=$((height - 502)) # the client area is 502 pixels high, below the menu bar

click() {
    xdotool mousemove --window "$window" "$1" $((menu + $2)) click 1
    sleep 0.5
}

# Waits until a window named $1 is shown, or is gone ($2).
wait_for() {
    for _ in $(seq 300); do
        if xdotool search --onlyvisible --name "^$1" >/dev/null 2>&1; then
            [[ $2 == shown ]] && return 0
        else
            [[ $2 == gone ]] && return 0
        fi
        sleep 0.1
    done
    import -window root "${TMPDIR:-/tmp}/keepers_failure.png" 2>/dev/null || true
    echo "the window \"$1\" is not $2" >&2
    exit 1
}

# Opens a bank through the "..." button at (x, y) and its file dialog.
load() {
    click "$1" "$2"
    wait_for Open shown
    sleep 0.3
    xdotool type --delay 15 "$PWD/$3"
    xdotool key Return
    wait_for Open gone
    sleep 0.5
}

row_y() { echo $((56 + 2 + $1 * 14 + 7)); }

# Clicks a row of a list and keeps its sound.
keep() {
    click "$1" "$(row_y "$2")"
    xdotool key ctrl+k
    sleep 0.3
}

load 32 76 examples/demo-keys-and-pads.an1
load 384 76 examples/demo-bass-and-leads.an1
keep 100 4  # "Amber Pad"
keep 280 10 # "Hard Lead"
click 480 280 # generate
keep 640 6
keep 640 13
keep 100 1
keep 640 22
xdotool key ctrl+shift+k
keepers=$(xdotool search --sync --onlyvisible --name '^Keepers$' | head -1)
sleep 1
# The keepers window's third keeper selected, as a user moving it would.
xdotool mousemove --window "$keepers" 60 $((12 + 2 * 14 + 7)) click 1
sleep 0.5

# Both windows with their frames, cut from the screen. xwininfo gives where
# a window's client area is; the window manager says how far its frame
# reaches beyond.
area() { # left top right bottom of a window with its frame
    local x y w h
    x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
    h=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
    read -r fl fr ft fb <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')"
    echo $((x - fl)) $((y - ft)) $((x + w + fr)) $((y + h + fb))
}
read -r left top right bottom <<<"$(area "$window")"
read -r kl kt kr kb <<<"$(area "$keepers")"
((kl < left)) && left=$kl
((kt < top)) && top=$kt
((kr > right)) && right=$kr
((kb > bottom)) && bottom=$kb
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$output"
echo "wrote $output"
