#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there:
# the program, its desktop entry and AppStream data (both validated), and
# the icons in the hicolor theme.
#   check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() {
    if [ -e "$prefix/$1" ]; then echo "ok   $1"; else echo "FAIL $1 missing"; status=1; fi
}
expect bin/talvane
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
expect "share/icons/hicolor/72x72/apps/$id.png"
expect "share/icons/hicolor/256x256/apps/$id.png"
[ -x "$prefix/bin/talvane" ] || { echo "FAIL bin/talvane is not executable"; status=1; }
file_count=$(find "$prefix" -type f | wc -l)
[ "$file_count" -eq 5 ] || { echo "FAIL $file_count files installed, 5 expected:"; find "$prefix" -type f; status=1; }

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
# Clean: not even an informational note.
report=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) || status=1
echo "$report"
if echo "$report" | grep -qE '^[EWIP]:'; then echo "FAIL appstreamcli has remarks"; status=1; fi
exit $status
