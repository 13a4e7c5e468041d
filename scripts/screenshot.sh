#!/usr/bin/env bash
# Takes the README's pictures: two copies of Vierkolom side by side on a private
# X server, connected, in the middle of a game, one chat line each; then an
# English and a Dutch copy playing by mouse and by keys, each window on its own
# (window-en.png, window-nl.png), and the column marker (column-marker.png).
# Builds nothing; needs Xvfb, xdotool and ImageMagick.
# Usage: scripts/screenshot.sh [path/to/vierkolom] [picture.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/vierkolom}
picture=${2:-$root/docs/screenshots/two-copies.png}
python3 "$root/tests/e2e/scenarios.py" screenshot "$binary" "$picture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/tests/e2e/scenarios.py" languages "$binary" "$work"
cp "$work/window-en.png" "$work/window-nl.png" "$work/column-marker.png" "$(dirname "$picture")/"
