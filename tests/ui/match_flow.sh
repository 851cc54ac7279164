#!/usr/bin/env bash
# Matching a recording by keyboard alone, in the program under a real X
# server with a window manager, with the stand-in synth of the tests in the
# synth's place (demo_match): the bank's third sound mutated, "Match a
# recording..." (Alt+B, T) asks for the recording through the real open
# dialog, then for the rounds, saying what they cost (Return starts them);
# the search's window shows the rounds and their plot until it ends, and the
# offspring list then holds the nearest sounds with their distances.
# Screenshots of the dialog, the running search and its end are kept in
# SHOTS to be looked at.
#
#   match_flow.sh DEMO_MATCH EXAMPLES_DIR SHOTS
#
# Needs xvfb-run, openbox and xdotool; the screenshots need ImageMagick's import.
set -euo pipefail

test_name=match_flow
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
run_under_own_x_server 1280x900 "$@"

program=$(realpath "$1")
examples=$(realpath "$2")
shots=$(realpath -m "$3")
start_scratch
export XDG_CACHE_HOME=$work/cache
mkdir -p "$shots"

bank=$examples/demo-keys-and-pads.an1
target=$work/brass.flac
"$program" --target "$target" "$bank" || fail "no recording was made"

shot() {
    if command -v import >/dev/null; then
        import -window root "$shots/$1.png" || fail "no screenshot $1"
    fi
}

start_window_manager
start_program
mutate_third_sound_of "$bank"
xdotool key --delay 300 alt+b y
wait_for_window Open shown
sleep 0.3
xdotool type --delay 10 "$target"
xdotool key Return
wait_for_window "Match a recording" shown
sleep 0.5
shot dialog
xdotool key Return
wait_for_window "Matching a recording" shown
sleep 2
shot running
for _ in $(seq 600); do
    xdotool search --onlyvisible --name "^Matching a recording: ended" >/dev/null 2>&1 && break
    sleep 0.2
done
wait_for_window "Matching a recording: ended" shown
sleep 1
shot ended
# The previews of every sound heard are in the cache.
previews=$(find "$XDG_CACHE_HOME/an1x-splicor/previews" -type f -name '*.flac' | wc -l)
((previews > 128)) || fail "only $previews previews were kept"
echo "$test_name: passed"
