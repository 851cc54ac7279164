#!/bin/sh
# The recording loop against the stand-in synth: starts a JACK server of its
# own on the dummy driver (which runs in real time) and the stand-in on it,
# runs an1x-recording-bench, and stops both.
#
#   bench/measure-recording.sh BUILD_DIR [SOUNDS]
set -eu
build=$1
sounds=${2:-8}
server=an1x-bench-$$
export JACK_DEFAULT_SERVER=$server JACK_NO_START_SERVER=1
work=$(mktemp -d)
jackd --no-realtime --name "$server" -d dummy -r 48000 -p 1024 >"$work/jackd.log" 2>&1 &
jackd_pid=$!
standin_pid=
stop() {
    [ -n "$standin_pid" ] && kill -INT "$standin_pid" 2>/dev/null && wait "$standin_pid" || true
    kill -INT "$jackd_pid" 2>/dev/null && wait "$jackd_pid" || true
    rm -rf "$work"
}
trap stop EXIT
jack_wait --wait --timeout 5 >/dev/null
"$build/bin/an1x-sounding-standin" >"$work/standin.log" 2>&1 &
standin_pid=$!
for _ in $(seq 50); do
    grep -q ready "$work/standin.log" && break
    sleep 0.1
done
"$build/bin/an1x-recording-bench" "$sounds"
