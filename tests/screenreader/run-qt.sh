#!/usr/bin/env bash
# The Qt window as a blind user meets it: Orca on a virtual display with a
# window manager, the program started after it, then the visit of
# check_flow.py, keys only. Orca's transcript is kept in OUTDIR.
#   run-qt.sh PROGRAM [OUTDIR]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
out=${2:-}
. "$here/../../tools/virtual-display.sh"
work=$(mktemp -d)
trap 'virtual_display_stop; [ -n "$out" ] && mkdir -p "$out" && cp "$work/orca.log" "$out/" 2>/dev/null; rm -rf "$work"' EXIT
virtual_display_start "$work"
virtual_display_window_manager
# The session's bus, not the caller's; DISPLAY is exported before it starts.
unset DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
dbus-run-session -- bash -c '
    . "$1/orca-session.sh"
    orca_session_start "$3" || exit 1
    "$2" </dev/null >"$3/program.log" 2>&1 & app=$!
    /usr/bin/python3 "$1/check_flow.py" qt "$orca_session_log" $app; status=$?
    kill $app 2>/dev/null; wait $app 2>/dev/null
    orca_session_stop
    exit $status' bash "$here" "$program" "$work"
