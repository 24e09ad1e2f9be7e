#!/usr/bin/env bash
# Starts the program on a virtual display and checks it from outside over
# AT-SPI (check_on_bus.sh).
#   run.sh PROGRAM [SCREENSHOT-DIR]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/virtual-display.sh"
work=$(mktemp -d)
trap 'virtual_display_stop; rm -rf "$work"' EXIT
virtual_display_start "$work"
export QT_QPA_PLATFORM=xcb
shots=${2:-}
[ -n "$shots" ] && mkdir -p "$shots"
"$here/check_on_bus.sh" "$program" "$shots"
