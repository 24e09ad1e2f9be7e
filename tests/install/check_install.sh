#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there:
# the program, its desktop entry and AppStream data (both validated), the
# icons in the hicolor theme, the manual page (rendered without a warning),
# the copyright file and the changelog.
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
expect share/man/man1/talvane.1.gz
expect share/doc/talvane/copyright
expect share/doc/talvane/changelog.gz
[ -x "$prefix/bin/talvane" ] || { echo "FAIL bin/talvane is not executable"; status=1; }
file_count=$(find "$prefix" -type f | wc -l)
[ "$file_count" -eq 8 ] || { echo "FAIL $file_count files installed, 8 expected:"; find "$prefix" -type f; status=1; }

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
# The page as man shows it, in UTF-8 and in plain ASCII; groff's warnings go to stderr.
for charset in utf8 ascii; do
    warnings=$(man --warnings -E UTF-8 -l -T$charset -Z "$prefix/share/man/man1/talvane.1.gz" 2>&1 >/dev/null) || status=1
    [ -z "$warnings" ] || { echo "FAIL man -T$charset: $warnings"; status=1; }
done
lexgrog "$prefix/share/man/man1/talvane.1.gz" | grep -q ': "talvane - ' || { echo "FAIL lexgrog finds no whatis line"; status=1; }
# Clean: not even an informational note.
report=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) || status=1
echo "$report"
if echo "$report" | grep -qE '^[EWIP]:'; then echo "FAIL appstreamcli has remarks"; status=1; fi
exit $status
