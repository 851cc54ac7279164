# shellcheck shell=bash disable=SC2154
# What the tests that drive the real program under a real X server share.
# Sourced by them after `set -euo pipefail` and setting `test_name` to the
# test's name; they then call run_under_own_x_server, start_scratch and
# start_window_manager, and set `program` to an1x-splicor.

# Runs the script again under an X server of its own, of screen size $1
# (1024x768), unless it already runs under one; then returns.
run_under_own_x_server() {
    local size=$1
    shift
    if [[ -z "${AN1X_X_SESSION:-}" ]]; then
        exec xvfb-run -a -s "-screen 0 ${size}x24" env AN1X_X_SESSION=1 "$0" "$@"
    fi
}

# A scratch folder in `work`, removed at exit with every process in `pids`
# stopped (by the signal $1, TERM unless given). The program keeps its
# settings and keepers there, the keepers in the file `store`, and the locks
# that number its running copies.
start_scratch() {
    stop_signal=${1:-TERM}
    work=$(mktemp -d)
    pids=()
    trap stop_scratch EXIT
    export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
    store=$XDG_DATA_HOME/an1x-splicor/keepers.an1k
    # Where the copies tell each other apart: the test's copies only.
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

stop_scratch() {
    for pid in "${pids[@]}"; do kill "-$stop_signal" "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}

# Says what went wrong, saves what the screen showed for whoever has to find
# out why, and stops the test.
fail() {
    echo "$test_name: $*" >&2
    if command -v import >/dev/null; then
        import -window root "${TMPDIR:-/tmp}/${test_name}_failure.png" 2>/dev/null &&
            echo "$test_name: screen saved as ${TMPDIR:-/tmp}/${test_name}_failure.png" >&2
    fi
    exit 1
}

# Waits until a window whose title starts with $1 is shown, or is gone ($2).
wait_for_window() {
    local title=$1 want=$2
    for _ in $(seq 300); do
        if xdotool search --onlyvisible --name "^$title" >/dev/null 2>&1; then
            [[ $want == shown ]] && return 0
        else
            [[ $want == gone ]] && return 0
        fi
        sleep 0.1
    done
    fail "the window \"$title\" is not $want"
}

# Answers the file dialog titled $1, which the last key opened, with the
# path $2.
answer_dialog() {
    local title=$1 path=$2
    wait_for_window "$title" shown
    sleep 0.3
    xdotool type --delay 10 "$path"
    xdotool key Return
    wait_for_window "$title" gone
    # The keyboard goes back to the main window a moment after the dialog
    # has gone; keys sent before that would be lost.
    for _ in $(seq 50); do
        main_window_active && main_window_focused && break
        sleep 0.1
    done
    # On a busy machine the window takes a while more to settle its own
    # focus after the dialog's end.
    sleep 1
}

main_window_active() {
    [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "AN1x Splicor" ]]
}

# The window manager may call the main window active a moment before the X
# server gives it the keyboard's focus; keys sent in between go nowhere.
main_window_focused() {
    [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "AN1x Splicor" ]]
}

# Starts the window manager and waits until it manages windows (on a busy
# machine that can take seconds).
start_window_manager() {
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do
        xdotool get_desktop >/dev/null 2>&1 && break
        sleep 0.1
    done
}

# Gives the main window of the program running as process $1 the keyboard.
activate_main_window() {
    local pid=$1 window
    window=$(timeout 20 xdotool search --sync --all --pid "$pid" --name '^AN1x Splicor$' |
        head -1) || fail "the main window of process $pid did not open"
    # Ask again until the window has the keyboard. (Qt's main window may be
    # two X windows of that name.)
    for _ in $(seq 300); do
        xdotool windowactivate "$window" 2>/dev/null || true
        [[ $(xdotool getactivewindow getwindowpid 2>/dev/null) == "$pid" ]] &&
            main_window_active && break
        sleep 0.1
    done
    main_window_active || fail "the main window of process $pid did not get the keyboard"
    sleep 0.5
}

# Starts the program and gives its main window the keyboard. Sets
# `program_pid`.
start_program() {
    "$program" &
    program_pid=$!
    pids+=("$program_pid")
    activate_main_window "$program_pid"
}

# With the program started, the focus where it starts it, on the first bank's
# "...": loads bank $1 into the first list through the real open dialog,
# selects its third sound and mutates it with Ctrl+M.
mutate_third_sound_of() {
    xdotool key space
    answer_dialog Open "$1"
    sleep 0.5 # the keyboard back with the main window
    xdotool key --delay 200 Tab Down Down ctrl+m
    sleep 0.5
}
