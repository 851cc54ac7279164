#!/usr/bin/env bash
# The sound page by keyboard alone, in the real program under a real X
# server with a window manager: load a bank through the real file dialog,
# pick its third sound and mutate it (Ctrl+M), open the page (Ctrl+I), move
# along the map with the arrow keys, close the page (Esc), and keep the
# child the map chose from the offspring list (Alt+3, Ctrl+K); closing then
# asks about the children not saved (Esc stays), and Ctrl+S saves them
# before Ctrl+Q closes. The page's title must name each sound chosen, and
# the keepers file must hold the child the map chose last.
#
#   sound_page_flow.sh PROGRAM ENTRIES BREED EXAMPLES_DIR
#
# PROGRAM is an1x-splicor, ENTRIES keepers_file_entries, BREED an1x-breed.
# Needs xvfb-run, openbox and xdotool; ctest runs it when they are installed.
set -euo pipefail

test_name=sound_page_flow
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
run_under_own_x_server 1280x900 "$@"

program=$(realpath "$1")
entries=$(realpath "$2")
breed=$(realpath "$3")
examples=$(realpath "$4")
start_scratch

bank=$examples/demo-keys-and-pads.an1
mutants=$work/mutants.an1

# The name a list shows at position $2 of bank file $1, without its padding.
listed_name() {
    "$breed" list "$1" | sed -n "$2p" | sed -E 's/^[0-9]+ +//; s/ +$//'
}

# The sound the active window, the page, shows: its title is
# "Sound — NAME — AN1x Splicor".
page_shows() {
    local title
    for _ in $(seq 50); do
        title=$(xdotool getactivewindow getwindowname 2>/dev/null || true)
        [[ $title == "Sound — $1 — "* ]] && return 0
        sleep 0.1
    done
    fail "the page shows \"$title\", not $1"
}

start_window_manager
start_program

mutate_third_sound_of "$bank"
"$breed" mutate "$bank" 3 -o "$mutants"

# The page opens on the sound selected last, with the keyboard on its map.
xdotool key ctrl+i
wait_for_window "Sound" shown
page_shows "$(listed_name "$bank" 3)"
# The first arrow key chooses the first child, the next one its neighbour.
xdotool key Right
page_shows "$(listed_name "$mutants" 1)"
xdotool key Right
sleep 0.5
title=$(xdotool getactivewindow getwindowname)
chosen=${title#Sound — }
chosen=${chosen% — AN1x Splicor}
[[ $chosen != "$(listed_name "$mutants" 1)" ]] || fail "the second arrow key chose nothing new"
position=$("$breed" list "$mutants" | awk -v name="$chosen" '{
    line = $0; sub(/^[0-9]+ +/, "", line); sub(/ +$/, "", line)
    if (line == name) { print NR; exit } }')
[[ -n $position ]] || fail "the page shows \"$chosen\", which is no child"

# Esc hides the page; the offspring list has the child the map chose.
xdotool key Escape
wait_for_window "Sound" gone
for _ in $(seq 50); do
    main_window_active && break
    sleep 0.1
done
main_window_active || fail "the main window did not get the keyboard back"
xdotool key --delay 200 alt+3 ctrl+k
sleep 0.5
# The children were never saved: closing asks first, and Esc (Cancel, the
# default) stays. Saved by Ctrl+S, they let Ctrl+Q close at once.
main_window=$(xdotool getactivewindow)
xdotool key alt+F4
for _ in $(seq 50); do
    [[ $(xdotool getactivewindow 2>/dev/null) != "$main_window" ]] && break
    sleep 0.1
done
[[ $(xdotool getactivewindow) != "$main_window" ]] || fail "closing with children not saved asked nothing"
sleep 0.3
xdotool key Escape
for _ in $(seq 50); do
    main_window_active && break
    sleep 0.1
done
main_window_active || fail "the main window did not stay open after Cancel"
xdotool key ctrl+s
answer_dialog Save "$work/children.an1"
cmp "$work/children.an1" "$mutants" || fail "Ctrl+S did not save the children listed"
xdotool key ctrl+q
wait "$program_pid" || fail "the program did not end cleanly"

kept=$("$entries" "$store") || fail "the keepers file cannot be read"
[[ $(echo "$kept" | sed -E 's/ +$//') == "1    $chosen" ]] ||
    fail "the keepers are not the child the map chose ($chosen): $kept"
echo "sound_page_flow: the page followed the list and the map, and the map chose child $position"
