#!/usr/bin/env bash
# Takes docs/previews.png (a round with its previews' flags beside the sound
# page of its first child, with the preview's waveform and spectrogram) from
# the real program: the previews' keyboard flow (tests/ui/previews_flow.sh)
# runs it under Xvfb with openbox on previews made in code, and its shot of
# the page is kept whole: the page stands the screen's height beside the
# main window.
#
# Needs a build (`make test` or `make run`) and, beyond the build's own
# packages, xvfb, openbox, xdotool and imagemagick. Run it from anywhere:
#   docs/previews.sh [PICTURE.png]
set -euo pipefail
cd "$(dirname "$0")/.."

picture=${1:-docs/previews.png}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
tests/ui/previews_flow.sh build/bin/an1x-splicor build/bin/demo_previews build/bin/an1x-breed \
    examples "$shots"
convert "$shots/sound_page.png" -trim +repage "$picture"
echo "docs/previews.sh: wrote $picture"
