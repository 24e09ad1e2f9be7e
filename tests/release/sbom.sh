#!/usr/bin/env bash
# The bill of materials of the artifacts this checkout has built, checked
# by check_sbom.py against the SPDX 2.3 schema and licence list and against
# what each artifact holds: the Debian package (made here from BUILD-DIR),
# the Windows zip and setup and the site where their builds have run
# (./dev test runs this after them).
#   sbom.sh SOURCE-DIR BUILD-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
export SOURCE_DATE_EPOCH=0

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null 2>&1
artifacts=("$work"/package/talvane_*.deb)
windows=$source/build/windows/talvane
map=$windows/win32/Talvane.map
if [ -f "$windows/package/Talvane-$version-setup.exe" ] && [ -f "$map" ]; then
    artifacts+=("$windows/package/Talvane-$version-win64.zip" "$windows/package/Talvane-$version-setup.exe")
else
    echo "sbom: no Windows package in $windows (./dev windows), its parts unchecked"
fi
if [ -f "$source/build/web/site/index.html" ]; then
    "$source/tools/release/site-archive.sh" "$source/build/web/site" "$work/talvane-$version-site.tar.gz"
    artifacts+=("$work/talvane-$version-site.tar.gz")
else
    echo "sbom: no site in $source/build/web/site (./dev web), its parts unchecked"
fi

commit=0123456789abcdef0123456789abcdef01234567
python3 "$source/tools/release/sbom.py" "$version" "$commit" "$work/out.spdx.json" "${artifacts[@]}"
# Debian's python3, which has Debian's jsonschema.
/usr/bin/python3 "$source/tests/release/check_sbom.py" "$source/tools/release/spdx-schema.json" \
    "$work/out.spdx.json" "$map" "$commit" "${artifacts[@]}"
