#!/usr/bin/env bash
# Takes docs/sound-page.png (the sound page beside the main window) and
# docs/offspring-map.png (the page's offspring map) from the real program:
# under Xvfb with openbox, xdotool walks it by keyboard through a run on the
# demo banks ("Amber Pad" with "Hard Lead"), keeps two children, opens the
# page with Ctrl+I and moves along the map with the arrow keys; ImageMagick
# grabs the screen. The table shows the effects, under names of their types'
# own.
#
# Needs a build (`make test` or `make run`) and, beyond the build's own
# packages, xvfb, openbox, xdotool and imagemagick. Run it from anywhere:
#   docs/sound-page.sh [PAGE.png [MAP.png]]
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${AN1X_SCREENSHOT_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" env AN1X_SCREENSHOT_DISPLAY=1 "$0" "$@"
fi

page_shot=${1:-docs/sound-page.png}
map_shot=${2:-docs/offspring-map.png}
program=$PWD/build/bin/an1x-splicor
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

test_name=sound-page.sh
# shellcheck source=SCRIPTDIR/../tests/ui/x_session.sh
source tests/ui/x_session.sh

# Settings and data folders of its own, so the user's remembered folder and
# keepers are untouched.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
openbox >/dev/null 2>&1 &
pids+=($!)
start_program
main=$(xdotool getactivewindow)
# To the right, so that the page opens beside it.
xdotool windowmove "$main" 1140 60
sleep 0.5

xdotool key space
answer_dialog Open "$PWD/examples/demo-keys-and-pads.an1"
sleep 0.5
xdotool key --delay 100 Tab Tab space
answer_dialog Open "$PWD/examples/demo-bass-and-leads.an1"
sleep 0.5
# "Amber Pad" and "Hard Lead", generate from the button after the second list.
xdotool key --delay 100 alt+1 Down Down Down Down alt+2 Down Down Down Down Down Down Down Down \
    Down Down Tab Tab space
sleep 0.5
# Keep two children, then open the page; the map has the keyboard.
xdotool key --delay 200 alt+3 Down Down ctrl+k Down Down Down ctrl+k ctrl+i
wait_for_window "Sound" shown
sleep 0.5
xdotool key --delay 300 Right Right Up
sleep 1

page=$(xdotool search --onlyvisible --name '^Sound' | head -1)
# The table scrolled by the mouse wheel, which leaves the keyboard where it
# is, to its effects, whose parameters go by their type's own names; the
# pointer then leaves it, so that no tip covers the values.
eval "$(xdotool getwindowgeometry --shell "$page")"
xdotool mousemove "$((X + WIDTH * 2 / 3))" "$((Y + HEIGHT / 2))"
xdotool click --repeat 26 --delay 30 5
xdotool mousemove 0 0
sleep 0.5
# Both windows with their frames: from the page's left edge to the main
# window's right one.
eval "$(xdotool getwindowgeometry --shell "$page")"
left=$X top=$Y bottom=$((Y + HEIGHT))
eval "$(xdotool getwindowgeometry --shell "$main")"
right=$((X + WIDTH))
frame=48 # openbox's title bar above each window, and a little room
import -window root -crop "$((right - left + 8))x$((bottom - top + frame + 4))+$((left - 4))+$((top - frame))" \
    +repage "$page_shot"
# The map: the lower part of the page's left column.
eval "$(xdotool getwindowgeometry --shell "$page")"
import -window root -crop "360x300+$((X + 2))+$((Y + HEIGHT - 312))" +repage "$map_shot"
echo "wrote $page_shot and $map_shot"
