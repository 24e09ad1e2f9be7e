#!/usr/bin/env bash
# Talvane.exe read and driven by a screen reader's client (screen_reader.exe,
# which starts it) from another process over MSAA, under wine in the tests' prefix.
#   screen-reader.sh TALVANE.EXE SCREEN_READER.EXE
set -euo pipefail
talvane=$1
reader=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$root/build/windows/wineprefix
"$root/tools/windows/wine-run.sh" "$reader" "$(WINEDEBUG=-all winepath -w "$talvane" 2>/dev/null)" </dev/null
