#!/usr/bin/env bash
# The previews by keyboard alone, in the real program under a real X server
# with a window manager, on a cache filled beforehand with previews made in
# code of the children a mutation of the bank's third sound breeds
# (demo_previews): the offspring list shows each child's note and flags,
# "Mark duds to drop" (Alt+P, D) marks the duds, the sound page (Ctrl+I)
# shows the child's waveform and spectrogram, and playing (Ctrl+P) on a
# machine without an audio device says so in a box (Return closes it).
# Screenshots of the round, the marks, the page and the box are kept in
# SHOTS to be looked at.
#
#   previews_flow.sh PROGRAM DEMO_PREVIEWS BREED EXAMPLES_DIR SHOTS
#
# Needs xvfb-run, openbox and xdotool; the screenshots need ImageMagick's import.
set -euo pipefail

test_name=previews_flow
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
run_under_own_x_server 1280x900 "$@"

program=$(realpath "$1")
demo=$(realpath "$2")
breed=$(realpath "$3")
examples=$(realpath "$4")
shots=$(realpath -m "$5")
start_scratch
export XDG_CACHE_HOME=$work/cache
mkdir -p "$shots"

bank=$examples/demo-keys-and-pads.an1
mutants=$work/mutants.an1
"$breed" mutate "$bank" 3 -o "$mutants" >/dev/null
"$demo" "$mutants" "$XDG_CACHE_HOME/an1x-splicor/previews" || fail "no previews were made"

shot() {
    if command -v import >/dev/null; then
        import -window root "$shots/$1.png" || fail "no screenshot $1"
    fi
}

start_window_manager
start_program
mutate_third_sound_of "$bank"
# The first child selected; its round is read and analysed meanwhile.
xdotool key --delay 200 alt+3 Down Up
sleep 3
shot round
xdotool key --delay 300 alt+p d
sleep 0.5
shot duds

xdotool key ctrl+i
wait_for_window "Sound" shown
sleep 1
shot sound_page
xdotool key Escape
wait_for_window "Sound" gone
for _ in $(seq 50); do
    main_window_active && main_window_focused && break
    sleep 0.1
done

# Without an audio device, playing says why in a box over the window.
xdotool key ctrl+p
for _ in $(seq 100); do
    main_window_active || break
    sleep 0.1
done
main_window_active && fail "playing a preview without an audio device said nothing"
sleep 0.5
shot no_device
xdotool key Return
for _ in $(seq 100); do
    main_window_active && break
    sleep 0.1
done
main_window_active || fail "the box did not give the keyboard back"

# A kept child shows its preview's note in the keepers window too.
xdotool key --delay 200 ctrl+k ctrl+shift+k
wait_for_window "Keepers" shown
sleep 1
shot keepers

# The session's end (the program ended with the X server) is no part of
# this flow.
echo "previews_flow: the round showed its previews, and playing without a device said so"
