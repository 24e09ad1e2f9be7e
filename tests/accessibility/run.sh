#!/usr/bin/env bash
# Starts the program under a private X server and D-Bus session with its
# accessibility bridge on, and checks it from outside with check_atspi.py.
#   run.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
display=:$((50 + RANDOM % 40))
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# Unset by the session: the program and the checker find the bus themselves.
unset DBUS_SESSION_BUS_ADDRESS
exec dbus-run-session -- bash -c '
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    "$1" & app=$!
    /usr/bin/python3 "$2/check_atspi.py" "$(basename "$1")"; status=$?
    kill $app 2>/dev/null; wait $app 2>/dev/null
    exit $status' bash "$program" "$here"
