#!/usr/bin/env bash
# Takes the README's picture: two copies of Vierkolom side by side on a private
# X server, connected, in the middle of a game, one chat line each. Builds
# nothing; needs Xvfb, xdotool and ImageMagick.
# Usage: scripts/screenshot.sh [path/to/vierkolom] [picture.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec python3 "$root/tests/e2e/scenarios.py" screenshot "${1:-$root/build/vierkolom}" \
  "${2:-$root/docs/screenshots/two-copies.png}"
