#!/usr/bin/env bash
# The zip and the setup are the same bytes from any checkout: packaged
# twice from this build, the second time with every carried source file's
# time moved as another checkout moves it (each time is put back after).
#   reproducible.sh BUILD-DIR
# Exit 77 (skipped) without makensis.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v makensis >/dev/null || { echo "SKIP: no makensis"; exit 77; }
work=$(mktemp -d)
times=$work/times
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset TALVANE_CODESIGN_PKCS12 TALVANE_CODESIGN_PASSWORD_FILE TALVANE_CODESIGN_TIMESTAMP_URL
export SOURCE_DATE_EPOCH=1700000000

"$root/tools/windows/package.sh" "$build" "$work/a" >/dev/null
mkdir "$times"
carried=("$root"/assets/*.bmp "$root"/assets/*.ico "$root/LICENSE" "$root"/packaging/windows/*)
for f in "${carried[@]}"; do touch -r "$f" "$times/$(basename "$f")"; done
restore() { for f in "${carried[@]}"; do touch -r "$times/$(basename "$f")" "$f"; done; }
trap 'restore; rm -rf "$work"' EXIT
touch -d '2001-02-03 04:05:06' "${carried[@]}"
"$root/tools/windows/package.sh" "$build" "$work/b" >/dev/null
for f in "$work"/a/*.zip "$work"/a/*-setup.exe; do
    cmp -s "$f" "$work/b/$(basename "$f")" || fail "$(basename "$f") differs when the checkout's file times do"
    echo "ok: $(basename "$f") the same"
done
