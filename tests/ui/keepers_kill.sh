#!/usr/bin/env bash
# Keepers survive a kill of the real program: under a real X server, keep
# sounds by keyboard and kill the program between two keeps; the keepers file
# must then hold the first of those keeps, in order, and nothing damaged.
# The next start reads them back: one more keep and a clean close add to
# them.
#
#   keepers_kill.sh PROGRAM ENTRIES AN1X_BREED EXAMPLES_DIR
#
# PROGRAM is an1x-splicor, ENTRIES keepers_file_entries. Needs xvfb-run,
# openbox and xdotool; ctest runs it when they are installed.
set -euo pipefail

test_name=keepers_kill
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
run_under_own_x_server 1024x768 "$@"

program=$(realpath "$1")
entries=$(realpath "$2")
breed=$(realpath "$3")
bank=$(realpath "$4")/demo-keys-and-pads.an1
start_scratch KILL

# Starts the program, loads the bank into the first list through the real
# open dialog, and leaves the focus on that list with its first sound
# selected. Sets `program_pid`.
start_with_bank() {
    start_program
    xdotool key space # the first bank's "..."
    answer_dialog Open "$bank"
    sleep 0.3
    xdotool key Tab # to the first list
}

# The first `count` entries of the bank, as the keepers window lists them
# when sounds 1 to `count` were kept in order.
first_entries() {
    "$breed" list "$bank" | head -n "$1"
}

start_window_manager

# Waits until the keepers file holds `count` keepers.
wait_for_keepers() {
    for _ in $(seq 200); do
        [[ $("$entries" "$store" 2>/dev/null | grep -c . || true) -ge $1 ]] && return 0
        sleep 0.1
    done
    fail "the keepers file does not hold $1 keepers"
}

# Three keeps, waited for until they are on the disk, then three more, the
# kill following the last key at once.
start_with_bank
xdotool key ctrl+k Down ctrl+k Down ctrl+k Down
wait_for_keepers 3
xdotool key ctrl+k Down ctrl+k Down ctrl+k
kill -9 "$program_pid"
wait "$program_pid" 2>/dev/null || true

kept=$("$entries" "$store") || fail "the keepers file cannot be read after the kill"
count=$(printf '%s\n' "$kept" | grep -c . || true)
((count >= 3 && count <= 6)) || fail "the file holds $count keepers, not 3 to 6"
[[ $kept == "$(first_entries "$count")" ]] || fail "the file does not hold the first keeps in order"
echo "keepers_kill: killed between two keeps, the file holds the first $count keepers"

# The next start reads them back; a keep adds to them, and a clean close
# leaves all of them in the file.
start_with_bank
xdotool key End ctrl+k
xdotool key alt+F4
wait "$program_pid" || fail "the program did not end cleanly"
after=$("$entries" "$store") || fail "the keepers file cannot be read after the restart"
expected=$(first_entries "$count"; "$breed" list "$bank" | tail -n 1 |
    sed -E "s/^[0-9]+ +/$(printf '%-3d  ' $((count + 1)))/")
[[ $after == "$expected" ]] || fail "after the restart the file holds: $after"
echo "keepers_kill: the next start read them back and kept one more"
