#!/bin/sh
# Runs a test as under a desktop with a screen reader: its own D-Bus session,
# the accessibility bus started in it, and Qt's bridge to it switched on. The
# bus's socket goes to a folder of this run, not to the user's.
# Usage: atspi_session.sh <test program> [arguments]
set -eu
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The bus is started on demand; asking its address starts it before the test
# looks for it, and fails here, with the reason, when it cannot start.
timeout 20 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
"$@"
