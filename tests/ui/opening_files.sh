#!/usr/bin/env bash
# Banks given on the command line, as a file manager gives them through the
# desktop entry, in the real program under a real X server: one copy is
# started with two banks, and while it runs a second copy with the same two
# the other way round, which must open where both can be seen. Each
# generates and saves by keyboard alone, without a file dialog to open a
# bank; each saved file must be what `an1x-breed classic` breeds from the
# first sounds of its own two banks, in its order.
#
#   opening_files.sh PROGRAM BREED EXAMPLES_DIR
#
# PROGRAM is an1x-splicor, BREED an1x-breed. Needs xvfb-run, openbox and
# xdotool; ctest runs it when they are installed.
set -euo pipefail

test_name=opening_files
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
run_under_own_x_server 1024x768 "$@"

program=$(realpath "$1")
breed=$(realpath "$2")
examples=$(realpath "$3")
start_scratch

keys=$examples/demo-keys-and-pads.an1
leads=$examples/demo-bass-and-leads.an1

start_window_manager

# Starts a copy with the banks given, relative to the work folder as a file
# manager may give them. Sets `copy_pid`.
start_copy() {
    (cd "$work" && exec "$program" "$@") &
    copy_pid=$!
    pids+=("$copy_pid")
    activate_main_window "$copy_pid"
}

# With the focus where a copy starts it, on the first bank's "...": to the
# Generate button and generate, then the save button, and save as $1.
generate_and_save() {
    xdotool key --delay 100 Tab Tab Tab Tab Tab space
    xdotool key --delay 100 Tab space
    answer_dialog Save "$1"
    xdotool key alt+F4
}

cp "$leads" "$work/leads.an1"
start_copy "$keys" leads.an1
first_pid=$copy_pid
start_copy "$work/leads.an1" "$keys"
second_pid=$copy_pid

# Where the main window of the copy running as process $1 stands.
window_place() {
    xdotool search --all --onlyvisible --pid "$1" --name '^AN1x Splicor$' \
        getwindowgeometry --shell | grep -E '^(X|Y)=' | tr '\n' ' '
}
# The second copy opens where it does not hide the first.
first_place=$(window_place "$first_pid")
second_place=$(window_place "$second_pid")
[[ -n $first_place && $first_place != "$second_place" ]] ||
    fail "the second copy opened over the first (at $first_place)"

generate_and_save "$work/second.an1"
wait "$second_pid" || fail "the second copy did not end cleanly"
activate_main_window "$first_pid"
generate_and_save "$work/first.an1"
wait "$first_pid" || fail "the first copy did not end cleanly"

for copy in first second; do
    [[ -f $work/$copy.an1 ]] || fail "the $copy copy saved nothing"
done
"$breed" classic "$keys" 1 "$leads" 1 -o "$work/first-expected.an1"
"$breed" classic "$leads" 1 "$keys" 1 -o "$work/second-expected.an1"
cmp "$work/first.an1" "$work/first-expected.an1" ||
    fail "the first copy did not breed from the banks it was given"
cmp "$work/second.an1" "$work/second-expected.an1" ||
    fail "the second copy did not breed from the banks it was given"
echo "opening_files: each copy bred from the two banks it was started with"
