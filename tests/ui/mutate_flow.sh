#!/usr/bin/env bash
# Mutation by keyboard alone, in the real program under a real X server with
# a window manager: load a bank through the real file dialog, pick its third
# sound, Ctrl+M, keep the first child with Ctrl+K, take the keep back with
# Ctrl+Z, keep the second child, save the offspring. The saved file must be
# what `an1x-breed mutate` breeds from the same sound, and the keepers file
# must hold the second child alone.
#
#   mutate_flow.sh PROGRAM ENTRIES BREED EXAMPLES_DIR
#
# PROGRAM is an1x-splicor, ENTRIES keepers_file_entries, BREED an1x-breed.
# Needs xvfb-run, openbox and xdotool; ctest runs it when they are installed.
set -euo pipefail

test_name=mutate_flow
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
run_under_own_x_server 1024x768 "$@"

program=$(realpath "$1")
entries=$(realpath "$2")
breed=$(realpath "$3")
examples=$(realpath "$4")
start_scratch

bank=$examples/demo-keys-and-pads.an1
saved=$work/mutants.an1
expected=$work/expected.an1

start_window_manager
start_program

mutate_third_sound_of "$bank"
# Alt+3 takes the keyboard to the offspring list, which is no tab stop; Down
# and Up select its first child.
xdotool key --delay 200 alt+3 Down Up ctrl+k ctrl+z Down ctrl+k
xdotool key --delay 200 shift+Tab space # the save button, just before it
answer_dialog Save "$saved"
xdotool key alt+F4
wait "$program_pid" || fail "the program did not end cleanly"

[[ -f $saved ]] || fail "nothing was saved"
"$breed" mutate "$bank" 3 -o "$expected"
cmp "$saved" "$expected" || fail "the saved bank is not what an1x-breed mutate breeds"
kept=$("$entries" "$store") || fail "the keepers file cannot be read"
[[ $kept == "1    Soft Pad 2" ]] || fail "the keepers are not the second child alone: $kept"
echo "mutate_flow: the saved bank is what an1x-breed mutate breeds, and the undone keep is gone"
