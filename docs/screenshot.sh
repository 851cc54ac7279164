#!/usr/bin/env bash
# Takes docs/screenshot.png from the real program: under Xvfb, xdotool walks
# it through the four steps on the demo banks (load both, pick a sound in
# each, keep the first parent's free EG, breed at 50 % crossing whole
# parameters, generate), keeps a child, opens the "Breeding" menu with its
# mutation strength submenu and ImageMagick grabs the main window.
#
# Needs a build (`make test` or `make run`) and, beyond the build's own
# packages, xvfb, xdotool and imagemagick. Run it from anywhere:
#   docs/screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${AN1X_SCREENSHOT_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" \
        env AN1X_SCREENSHOT_DISPLAY=1 "$0" "$@"
fi

output=${1:-docs/screenshot.png}
# Settings and data folders of its own, so the user's remembered folder and
# keepers are untouched.
config=$(mktemp -d)
trap 'kill "$program" 2>/dev/null || true; rm -rf "$config"' EXIT
XDG_CONFIG_HOME=$config XDG_DATA_HOME=$config build/bin/an1x-splicor &
program=$!

window=$(xdotool search --sync --name '^AN1x Splicor$' | head -1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 502)) # the client area is 502 pixels high, below the menu bar

# Clicks at a point of the client area, as the form's table gives them.
click() {
    xdotool mousemove --window "$window" "$1" $((menu + $2)) click 1
    sleep 0.5
}

# Opens a bank through the "..." button at (x, y) and its file dialog.
load() {
    click "$1" "$2"
    xdotool mousemove 512 384 # over the dialog, so that it gets the keys
    xdotool type --delay 15 "$PWD/$3"
    xdotool key Return
    sleep 1
}

row_y() { echo $((56 + 2 + $1 * 14 + 7)); }

load 32 76 examples/demo-keys-and-pads.an1
load 384 76 examples/demo-bass-and-leads.an1
click 100 "$(row_y 4)"  # "Amber Pad"
click 280 "$(row_y 10)" # "Hard Lead"
# "Keep from first parent" > "Free EG", "Breeding amount" > "50 %" and "Cross
# whole parameters": Up from the menu's first item wraps round to its last,
# "Match a recording by ear..." (the disabled item after it is passed by),
# then the jump size, the mutation strength and the three before them.
xdotool key --delay 300 alt+b Up Up Up Up Up Up Right f
sleep 0.5
xdotool key --delay 300 alt+b Up Up Up Up Up Right Down Down Return
sleep 0.5
xdotool key --delay 300 alt+b Up Up Up Up Return
sleep 0.5
click 480 280           # generate
click 640 "$(row_y 6)"  # a child worth keeping
xdotool key ctrl+k
# The "Breeding" menu and its mutation strength submenu, then the window
# with the menus over it, cut from the screen: the menu reaches below the
# window, and the screen's black around them is trimmed away.
xdotool key --delay 300 alt+b Up Up Up Right
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x$((768 - Y))+${X}+${Y}" +repage -trim +repage "$output"
echo "wrote $output"
