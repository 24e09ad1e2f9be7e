#!/usr/bin/env bash
# Starts the program under a private X server and D-Bus session with its
# accessibility bridge on, and checks it from outside with check_atspi.py.
#   run.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")

# The server picks a free display and writes its number once it is ready.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$displayfile") QT_QPA_PLATFORM=xcb
# The session's bus, not the caller's: the program and the checker meet there.
unset DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- bash -c '
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    "$1" & app=$!
    /usr/bin/python3 "$2/check_atspi.py" "$(basename "$1")"; status=$?
    kill $app 2>/dev/null; wait $app 2>/dev/null
    exit $status' bash "$program" "$here"
