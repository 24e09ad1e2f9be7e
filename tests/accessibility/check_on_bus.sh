#!/usr/bin/env bash
# Starts the program on the display the caller set up, in a D-Bus session of
# its own with its accessibility bridge on, and checks it from outside with
# check_atspi.py.
#   check_on_bus.sh PROGRAM [SCREENSHOT-DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The session's bus, not the caller's: the program and the checker meet there.
unset DBUS_SESSION_BUS_ADDRESS
exec dbus-run-session -- bash -c '
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    "$1" & app=$!
    /usr/bin/python3 "$2/check_atspi.py" "$(basename "$1")" "$3"; status=$?
    kill $app 2>/dev/null; wait $app 2>/dev/null
    exit $status' bash "$1" "$here" "${2:-}"
