#!/usr/bin/env bash
# Starts the program under a private X server and checks it from outside
# over AT-SPI (check_on_bus.sh).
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
"$here/check_on_bus.sh" "$program"
