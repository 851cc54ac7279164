#!/usr/bin/env bash
# How the desktop program's start compares with an empty Qt main window of
# the same size: starts each several times, taking turns, under one Xvfb
# server without a window manager, and prints the medians of the time until
# the window is mapped, until it shows its first drawing, of the processor
# time spent until then (which other work on the machine does not stretch)
# and of the peak memory once it has settled, with the program's figures as a
# multiple of the empty window's. A third window, the empty one showing one
# label, tells how much of the difference any text at all costs: the first
# text makes Qt read the system's fonts.
#
#   bench/measure-startup.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build-release, as `make bench` makes it) must hold
# an1x-splicor, an1x-startup-probe and an1x-empty-window; `make startup`
# builds them and runs this. RUNS defaults to 11. Needs xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${AN1X_STARTUP_DISPLAY:-}" ]]; then
    # A black root window, so that the probe sees the first drawing.
    exec xvfb-run -a -s "-screen 0 1280x900x24 -br" env AN1X_STARTUP_DISPLAY=1 "$0" "$@"
fi

build=${1:-build-release}
runs=${2:-11}
bin=$build/bin
for tool in an1x-splicor an1x-startup-probe an1x-empty-window; do
    [[ -x $bin/$tool ]] || { echo "measure-startup: no $bin/$tool; run make startup" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Settings and keepers of its own, as on a first start.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb
settle_ms=1500

probe() { "$bin/an1x-startup-probe" "$settle_ms" "$@"; }

# One start of each first, so that both find their libraries in the cache,
# and the program's window size for the empty window.
read -r _ _ _ width height _ < <(probe "$bin/an1x-splicor")
probe "$bin/an1x-empty-window" "$width" "$height" >/dev/null
label='AN1x Splicor'

: >"$work/program"
: >"$work/empty"
: >"$work/label"
for _ in $(seq "$runs"); do
    probe "$bin/an1x-splicor" >>"$work/program"
    probe "$bin/an1x-empty-window" "$width" "$height" >>"$work/empty"
    probe "$bin/an1x-empty-window" "$width" "$height" "$label" >>"$work/label"
done

# The median of column $1 of file $2.
median() {
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median of column $1 of window $2's starts over the empty window's.
ratio() { awk "BEGIN { print $(median "$1" "$work/$2") / $(median "$1" "$work/empty") }"; }
mebibytes() { awk "BEGIN { print $(median 3 "$work/$1") / 1024 }"; }

echo "Start-up, medians of $runs starts each, window ${width}x${height}:"
printf '%-14s %10s %10s %10s %10s\n' "" "mapped ms" "shown ms" "CPU ms" "peak MiB"
for who in program empty label; do
    printf '%-14s %10.1f %10.1f %10.1f %10.1f\n' "$who" "$(median 1 "$work/$who")" \
        "$(median 2 "$work/$who")" "$(median 6 "$work/$who")" "$(mebibytes "$who")"
done
for who in program label; do
    printf '%-14s %10.2f %10.2f %10.2f %10.2f\n' "$who/empty" "$(ratio 1 "$who")" \
        "$(ratio 2 "$who")" "$(ratio 6 "$who")" "$(ratio 3 "$who")"
done
