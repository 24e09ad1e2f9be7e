#!/usr/bin/env bash
# Packages the cross-built Talvane.exe into OUT-DIR:
#   package.sh [BUILD-DIR [OUT-DIR]]
#       (build/windows/talvane, BUILD-DIR/package; the build's target
#       windows_package runs it)
#   Talvane-VERSION-win64.zip  a folder to unpack and run: Talvane.exe,
#                              README.txt, LICENSE.txt and licenses/ with the
#                              notices of the code linked into the program
#   Talvane-VERSION-setup.exe  the same installed by NSIS, with a Start-menu
#                              entry and an uninstaller (where makensis is)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/windows/talvane}
out=${2:-$build/package}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "package: no version in $build/CMakeCache.txt" >&2; exit 1; }
# The installer finds a running Talvane by its window's class, the table's.
window_class=$(sed -n 's/^TALVANE_WINDOW_CLASS:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$window_class" ] || { echo "package: no window class in $build/CMakeCache.txt" >&2; exit 1; }
name=Talvane-$version-win64
stage=$out/$name
zip=$out/$name.zip
setup=$out/Talvane-$version-setup.exe

jpeg_src=$(ls -d "$root"/build/windows/deps-build/libjpeg-turbo-src/libjpeg-turbo-*/ 2>/dev/null | head -n 1)
[ -n "$jpeg_src" ] || { echo "package: no libjpeg-turbo source tree; run tools/windows/build-deps.sh" >&2; exit 1; }

# The same bytes from the same commit: the commit's time in the program's
# header (strip writes one) and on every file.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)}

# text SOURCE DEST: a text file with Windows line ends.
text() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }

rm -rf "$stage" "$zip" "$setup"
mkdir -p "$stage/licenses/libjpeg-turbo" "$stage/licenses/mingw-w64" "$stage/licenses/gcc-runtime"
# Without its debug information the program is a fifth of its size.
SOURCE_DATE_EPOCH=$epoch x86_64-w64-mingw32-strip -o "$stage/Talvane.exe" "$build/win32/Talvane.exe"
sed "s/@VERSION@/$version/g" "$root/packaging/windows/README.txt" >"$stage/README.tmp"
text "$stage/README.tmp" "$stage/README.txt"
rm "$stage/README.tmp"
text "$root/LICENSE" "$stage/LICENSE.txt"
text "$jpeg_src/LICENSE.md" "$stage/licenses/libjpeg-turbo/LICENSE.md"
text "$jpeg_src/README.ijg" "$stage/licenses/libjpeg-turbo/README.ijg"
# Debian's copyright files: the CRT and winpthreads (the -static link takes
# both), and GCC's with the runtime library exception for libstdc++ and libgcc.
text /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64/copyright.txt"
text /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime/copyright.txt"
text /usr/share/common-licenses/GPL-3 "$stage/licenses/gcc-runtime/GPL-3.txt"

# Sorted names, no extra fields.
find "$stage" -exec touch -h -d "@$epoch" {} +
(cd "$out" && find "$name" | LC_ALL=C sort | TZ=UTC zip -X -q "$zip" -@)

expected="$name/
$name/LICENSE.txt
$name/README.txt
$name/Talvane.exe
$name/licenses/
$name/licenses/gcc-runtime/
$name/licenses/gcc-runtime/GPL-3.txt
$name/licenses/gcc-runtime/copyright.txt
$name/licenses/libjpeg-turbo/
$name/licenses/libjpeg-turbo/LICENSE.md
$name/licenses/libjpeg-turbo/README.ijg
$name/licenses/mingw-w64/
$name/licenses/mingw-w64/copyright.txt"
listed=$(unzip -Z1 "$zip" | LC_ALL=C sort)
if [ "$listed" != "$expected" ]; then
    echo "package: $zip holds" >&2
    echo "$listed" >&2
    exit 1
fi
echo "package: $zip ($(du -k "$zip" | cut -f1) KiB)"

if command -v makensis >/dev/null; then
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$root/assets/talvane.ico" \
        -DOUTFILE="$setup" -DWINDOW_CLASS="$window_class" "$root/packaging/windows/talvane.nsi"
    echo "package: $setup ($(du -k "$setup" | cut -f1) KiB)"
fi
