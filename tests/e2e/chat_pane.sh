#!/usr/bin/env bash
# One copy of Vierkolom on a private X server: the cursor over the chat pane's
# resize bar and its memos, dragging the bar onto the board, and the About
# box's links, Escape and Return.
# Usage: chat_pane.sh <path/to/vierkolom> [<folder for the screenshots>]
set -euo pipefail
exec python3 "$(dirname "$0")/scenarios.py" chatpane "$1" "${2:-e2e}"
