#!/usr/bin/env bash
# Takes docs/match.png (a search toward a recording at its end: the plot of
# the nearest and the median distance of each round beside the main window,
# whose offspring list holds the nearest sounds with their distances) from
# the program on the stand-in synth of the tests: the flow of matching a
# recording (tests/ui/match_flow.sh) runs it under Xvfb with openbox, and
# its shot of the end is cut to the two windows.
#
# Needs a build (`make test` or `make run`) and, beyond the build's own
# packages, xvfb, openbox, xdotool and imagemagick. Run it from anywhere:
#   docs/match.sh [PICTURE.png]
set -euo pipefail
cd "$(dirname "$0")/.."

picture=${1:-docs/match.png}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
tests/ui/match_flow.sh build/bin/demo_match examples "$shots"
convert "$shots/ended.png" -crop 1280x545+0+168 +repage "$picture"
echo "docs/match.sh: wrote $picture"
