#!/usr/bin/env bash
# Climbing by keyboard alone, in the real program under a real X server with
# a window manager: load a bank through the real file dialog, mutate its
# third sound with Ctrl+M, mark children 1, 3 and 4 as picks A, B and C
# (Ctrl+Shift+A, B, C), climb with Ctrl+L, mark children 1 and 2 as A and B,
# climb again, undo with Ctrl+Z, keep the first child with Ctrl+K, save the
# offspring. The saved bank must be the first round, as the session breeds
# it from the same actions, with its picks' marks shown again, and the
# keepers file must hold that round's first child.
#
#   climb_flow.sh PROGRAM ENTRIES REFERENCE BREED EXAMPLES_DIR
#
# PROGRAM is an1x-splicor, ENTRIES keepers_file_entries, REFERENCE
# climb_flow_reference, BREED an1x-breed. Needs xvfb-run, openbox and
# xdotool; ctest runs it when they are installed.
set -euo pipefail

test_name=climb_flow
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
run_under_own_x_server 1024x768 "$@"

program=$(realpath "$1")
entries=$(realpath "$2")
reference=$(realpath "$3")
breed=$(realpath "$4")
examples=$(realpath "$5")
start_scratch

bank=$examples/demo-keys-and-pads.an1
saved=$work/climbed.an1
expected=$work/expected.an1

start_window_manager
start_program

mutate_third_sound_of "$bank"
# Alt+3 takes the keyboard to the offspring list; Down and Up select its
# first child.
xdotool key --delay 200 alt+3 Down Up ctrl+shift+a Down Down ctrl+shift+b Down ctrl+shift+c
xdotool key --delay 200 ctrl+l
sleep 0.5
xdotool key --delay 200 Down Up ctrl+shift+a Down ctrl+shift+b ctrl+l
sleep 0.5
xdotool key --delay 200 ctrl+z
sleep 0.5
if [[ -n "${AN1X_CLIMB_SCREENSHOT:-}" ]]; then
    import -window root "$AN1X_CLIMB_SCREENSHOT"
fi
# Undo selected the child selected when that round was climbed from: Home
# goes to the first.
xdotool key --delay 200 Home ctrl+k
xdotool key --delay 200 shift+Tab space # the save button, just before the list
answer_dialog Save "$saved"
xdotool key alt+F4
wait "$program_pid" || fail "the program did not end cleanly"

[[ -f $saved ]] || fail "nothing was saved"
"$reference" "$bank" "$expected" || fail "the reference could not breed the round"
cmp "$saved" "$expected" || fail "the saved bank is not the first round as the session breeds it"
kept=$("$entries" "$store") || fail "the keepers file cannot be read"
first=$("$breed" list "$expected" | head -1)
[[ $kept == "$first" ]] || fail "the keepers are not the round's first child alone: $kept"
echo "climb_flow: the saved bank is the first round, and its first child is kept"
