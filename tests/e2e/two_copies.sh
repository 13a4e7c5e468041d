#!/usr/bin/env bash
# Two copies of Vierkolom on a private X server: names, search and connect,
# a game won, its win line on both screens while the boxes are open, a second
# game on boards the screen shows empty, moves checked by colour on both
# boards, a chat line each, the end of the connection, and both programs
# closed by their menu.
# Usage: two_copies.sh <path/to/vierkolom> [<folder for the screenshots>]
set -euo pipefail
exec python3 "$(dirname "$0")/scenarios.py" twocopies "$1" "${2:-e2e}"
