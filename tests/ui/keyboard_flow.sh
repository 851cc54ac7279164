#!/usr/bin/env bash
# The breeding loop by keyboard alone, as a user does it, in the real program
# under a real X server with a window manager: load two banks through the
# real file dialogs, generate, Ctrl+1, generate, Ctrl+Z, generate again,
# save. The saved file must hold exactly what the session breeds from the
# same actions.
#
#   keyboard_flow.sh PROGRAM REFERENCE EXAMPLES_DIR
#
# PROGRAM is an1x-splicor, REFERENCE keyboard_flow_reference. Needs
# xvfb-run, openbox and xdotool; ctest runs it when they are installed.
set -euo pipefail

test_name=keyboard_flow
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
run_under_own_x_server 1024x768 "$@"

program=$(realpath "$1")
reference=$(realpath "$2")
examples=$(realpath "$3")
start_scratch

first=$examples/demo-keys-and-pads.an1
second=$examples/demo-bass-and-leads.an1
saved=$work/flow.an1
expected=$work/expected.an1

start_window_manager
start_program

# The focus starts on the first bank's "..." button.
xdotool key space
answer_dialog Open "$first"
xdotool key Tab Tab space # the second bank's "..."
answer_dialog Open "$second"
xdotool key Tab Tab Tab space # to the Generate button, and generate
xdotool key ctrl+1 space ctrl+z space
xdotool key Tab space # the save button
answer_dialog Save "$saved"
xdotool key alt+F4
wait "$program_pid" || fail "the program did not end cleanly"

[[ -f $saved ]] || fail "nothing was saved"
"$reference" "$first" "$second" "$expected"
cmp "$saved" "$expected" || fail "the saved bank is not what the session breeds"
echo "keyboard_flow: the saved bank is what the session breeds from the same actions"
