#!/usr/bin/env bash
# The sound page on a screen of a common size, in the real program under a
# real X server with a window manager: load two banks, select a sound in the
# first list and then one in the second, mutate (Ctrl+M) and open the page
# (Ctrl+I). The page must lie wholly on the screen, stand beside the main
# window where the screen is wide enough for both, and show the mutations'
# parent, as its map does, not the second list's sound. What the screen
# showed is kept as a picture.
#
#   sound_page_fit.sh PROGRAM BREED EXAMPLES_DIR SIZE PICTURE
#
# PROGRAM is an1x-splicor, BREED an1x-breed, SIZE the screen's (1366x768),
# PICTURE where the screenshot goes. Needs xvfb-run, openbox, xdotool, xprop,
# xwininfo and ImageMagick's import; ctest runs it when they are installed.
set -euo pipefail

test_name=sound_page_fit_$4
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
run_under_own_x_server "$4" "$@"

program=$(realpath "$1")
breed=$(realpath "$2")
examples=$(realpath "$3")
screen_width=${4%x*}
screen_height=${4#*x}
picture=$5
start_scratch

first=$examples/demo-keys-and-pads.an1
second=$examples/demo-bass-and-leads.an1

# The name a list shows at position $2 of bank file $1, without its padding.
listed_name() {
    "$breed" list "$1" | sed -n "$2p" | sed -E 's/^[0-9]+ +//; s/ +$//'
}

# "LEFT TOP RIGHT BOTTOM" of the frame round window $1, edges inclusive.
# (xwininfo, as xdotool's position of a framed window is off by the frame.)
frame_of() {
    local window=$1 info x y width height extents left right top bottom
    info=$(xwininfo -id "$window")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo $((x - left)) $((y - top)) $((x + width + right - 1)) $((y + height + bottom - 1))
}

start_window_manager
start_program
main=$(xdotool getactivewindow)

# The focus starts on the first bank's "..." button.
xdotool key space
answer_dialog Open "$first"
xdotool key Tab Tab space # the second bank's "..."
answer_dialog Open "$second"
# The third sound of the first list, then the second of the second list;
# the mutation varies the first list's.
xdotool key --delay 200 alt+1 Down Down alt+2 Down ctrl+m
sleep 0.5
xdotool key ctrl+i
wait_for_window "Sound" shown
sleep 1
page=$(xdotool search --onlyvisible --name '^Sound')
import -window root "$picture"
echo "$test_name: the screen is in $picture"

read -r page_left page_top page_right page_bottom <<<"$(frame_of "$page")"
read -r main_left main_top main_right main_bottom <<<"$(frame_of "$main")"
echo "$test_name: page $page_left,$page_top to $page_right,$page_bottom;" \
    "main window $main_left,$main_top to $main_right,$main_bottom"
for edge in "$page_left" "$page_top" "$main_left" "$main_top"; do
    ((edge >= 0)) || fail "a window begins off the screen"
done
((page_right < screen_width && page_bottom < screen_height)) ||
    fail "the page ends off the screen"
((main_right < screen_width && main_bottom < screen_height)) ||
    fail "the main window ends off the screen"
main_width=$((main_right - main_left + 1))
# Room for the main window and the page side by side at its least width
# (some 450 pixels; 500 leaves a margin for fonts).
if ((screen_width - main_width >= ${LEAST_PAGE_WIDTH:-500})); then
    ((page_left > main_right || page_right < main_left)) ||
        fail "the page covers the main window though the screen has room beside it"
fi

title=$(xdotool getwindowname "$page")
parent=$(listed_name "$first" 3)
[[ $title == "Sound — $parent — "* ]] ||
    fail "after the mutation the page shows \"$title\", not the mutations' parent $parent"

# The children were never saved, so closing would ask; the scratch folder's
# end stops the program.
echo "$test_name: the page fits the screen and shows the mutations' parent"
