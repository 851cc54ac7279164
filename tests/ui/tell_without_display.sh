#!/usr/bin/env bash
# "an1x-splicor --help" and "--version" where there is no display, as over
# ssh or in a package's checks: each prints its answer on standard output
# and exits 0, without a word on standard error.
#
#   tell_without_display.sh PROGRAM VERSION
set -euo pipefail

program=$1
version=$2
err=$(mktemp)
trap 'rm -f "$err"' EXIT

fail() {
    echo "tell_without_display: $*" >&2
    exit 1
}

# Qt's own platform, which needs a display, and none to be had.
ask() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" 2>"$err" ||
        fail "\"an1x-splicor $*\" failed without a display: $(cat "$err")"
    [[ ! -s $err ]] || fail "\"an1x-splicor $*\" wrote to standard error: $(cat "$err")"
}

for asked in --help -h; do
    out=$(ask "$asked")
    # The program by its name, not by the path it was started from.
    [[ $out == "Usage: an1x-splicor [options] [FIRST [SECOND]]"* ]] ||
        fail "\"$asked\" printed: $out"
done
for asked in --version -v; do
    out=$(ask "$asked")
    [[ $out == "an1x-splicor $version" ]] || fail "\"$asked\" printed: $out"
done
echo "tell_without_display: --help and --version answer without a display"
