#!/usr/bin/env bash
# Talvane.exe read and driven by a screen reader's client (screen_reader.exe)
# from another process over MSAA, both under wine in the tests' prefix.
#   screen-reader.sh TALVANE.EXE SCREEN_READER.EXE
set -euo pipefail
talvane=$1
reader=$2
run=$(cd "$(dirname "$0")/../.." && pwd)/tools/windows/wine-run.sh

"$run" "$talvane" </dev/null >/dev/null 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; wait $app 2>/dev/null || true' EXIT
"$run" "$reader" </dev/null
