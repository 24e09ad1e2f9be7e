#!/usr/bin/env bash
# One version, one changelog: the CMake project's version is written once
# (no other file that makes an artifact spells it), NEWS.md's first section
# is that version's, and what the build made from them agrees: the Debian
# changelog, AppStream's release, the manual page, the Windows version
# record's script and the installer's defines, where built.
#   versions.sh SOURCE-DIR BUILD-DIR [WINDOWS-BUILD-DIR]
set -euo pipefail
source=$1
build=$2
windows=${3:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no version in $build/CMakeCache.txt"

spelled=$(cd "$source" && git ls-files 2>/dev/null | grep -v -E '^(docs/|README\.md$|NEWS\.md$|tests/|CMakeLists\.txt$)' |
          xargs grep -lF "$version" 2>/dev/null || true)
[ -z "$spelled" ] || fail "the version is spelled outside the CMake project in: $spelled"

heading=$(grep -m1 '^## ' "$source/NEWS.md")
[[ $heading =~ ^##\ ([0-9.]+)\ \(([0-9-]+)\)$ ]] || fail "NEWS.md's first heading: $heading"
[ "${BASH_REMATCH[1]}" = "$version" ] || fail "NEWS.md's first section is ${BASH_REMATCH[1]}, the project $version"
date=${BASH_REMATCH[2]}

# A build made for a release of uncommitted changes says so in its version.
labelled=$version
[[ $(sed -n 's/^TALVANE_SOURCE_COMMIT:STRING=//p' "$build/CMakeCache.txt") != *-dirty ]] || labelled+="~dirty"
changelog=$(head -n 1 "$build/packaging/changelog")
[ "$changelog" = "talvane ($labelled) unstable; urgency=medium" ] || fail "the Debian changelog: $changelog"
grep -q "^ -- .*  $(LC_ALL=C date -u -d "$date" '+%a, %d %b %Y') " "$build/packaging/changelog" ||
    fail "the Debian changelog's date is not NEWS.md's $date"
metainfo=$(ls "$build"/packaging/*.metainfo.xml)
grep -q "<release version=\"$version\" date=\"$date\">" "$metainfo" || fail "AppStream's release: $(grep '<release ' "$metainfo")"
grep -q "^\.TH TALVANE 1 $date \"Talvane $version\"" "$build/packaging/talvane.1" || fail "the manual page: $(head -n 1 "$build/packaging/talvane.1")"
checked="the Debian changelog, AppStream, the manual page"
if [ -n "$windows" ] && [ -f "$windows/win32/Talvane.rc" ]; then
    IFS=. read -r major minor patch tweak <<<"$version"
    grep -q "^FILEVERSION $major,$minor,$patch,$tweak$" "$windows/win32/Talvane.rc" || fail "Talvane.rc's FILEVERSION"
    product=$version
    [[ $(sed -n 's/^TALVANE_SOURCE_COMMIT:STRING=//p' "$windows/CMakeCache.txt") != *-dirty ]] || product+="~dirty"
    grep -q "VALUE \"ProductVersion\", \"$product\"" "$windows/win32/Talvane.rc" || fail "Talvane.rc's ProductVersion"
    grep -q "^    !define VERSION \"$version\"$" "$windows/packaging/windows/talvane-defines.nsh" || fail "the installer's VERSION"
    checked+=", the Windows version record and installer"
fi
echo "versions: $version ($date) in NEWS.md, $checked"
