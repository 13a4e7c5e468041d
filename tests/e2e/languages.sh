#!/usr/bin/env bash
# An English and a Dutch copy of Vierkolom on a private X server: a game with
# moves by mouse and by keys on both boards, the column marker only on the
# board that has the keys, chat lines as typed, each copy ended by its menu.
# Usage: languages.sh <path/to/vierkolom> [<folder for the screenshots>]
set -euo pipefail
exec python3 "$(dirname "$0")/scenarios.py" languages "$1" "${2:-e2e}"
