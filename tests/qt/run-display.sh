#!/usr/bin/env bash
# Runs a Qt test program on a private X server with openbox, as the
# program meets a desktop: its keys and clicks come through the server.
#   run-display.sh PROGRAM [SCREENSHOT-DIR] [-- TEST-ARGUMENTS…]
set -euo pipefail
program=$1
shots=${2:-}
shift $(($# < 2 ? $# : 2))
[ "${1:-}" = "--" ] && shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/virtual-display.sh"
work=$(mktemp -d)
trap 'virtual_display_stop; rm -rf "$work"' EXIT
virtual_display_start "$work"
virtual_display_window_manager
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    export TALVANE_SCREENSHOTS=$shots
fi
"$program" "$@"
