#!/usr/bin/env bash
# Packages the cross-built Talvane.exe into OUT-DIR:
#   package.sh [BUILD-DIR [OUT-DIR]]
#       (build/windows/talvane, BUILD-DIR/package; the build's target
#       windows_package runs it)
#   Talvane-VERSION-win64.zip  a folder to unpack and run: Talvane.exe,
#                              README.txt, README.zh-CN.txt, LICENSE.txt and
#                              licenses/ with the notices of the code linked
#                              into the program
#   Talvane-VERSION-setup.exe  the same installed by NSIS, with a Start-menu
#                              entry and an uninstaller (where makensis is)
# With TALVANE_CODESIGN_PKCS12 and TALVANE_CODESIGN_PASSWORD_FILE set,
# Talvane.exe, the uninstaller and the setup are signed (tools/windows/sign.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/windows/talvane}
out=${2:-$build/package}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "package: no version in $build/CMakeCache.txt" >&2; exit 1; }
# The installer's texts and the sign that Talvane runs, from the project and the table.
defines=$(sed -n 's/^TALVANE_NSIS_DEFINES:INTERNAL=//p' "$build/CMakeCache.txt")
[ -f "$defines" ] || { echo "package: no installer defines in $build/CMakeCache.txt" >&2; exit 1; }
sign=$root/tools/windows/sign.sh
# Half set is an error, said by sign.sh: not an unsigned package without a word.
signing=
if "$sign" --configured; then signing=yes; else [ $? -eq 1 ] || exit 1; fi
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
# readme SOURCE DEST: with the version, Windows line ends and a byte-order
# mark, which every Notepad takes for UTF-8.
readme() {
    printf '\xef\xbb\xbf' >"$2"
    sed "s/@VERSION@/$version/g; s/\r\$//; s/\$/\r/" "$1" >>"$2"
}

rm -rf "$stage" "$zip" "$setup" "$out/LICENSE-installer.txt" "$out/installer.bmp"
mkdir -p "$stage/licenses/libjpeg-turbo" "$stage/licenses/mingw-w64" "$stage/licenses/gcc-runtime"
# Without its debug information the program is a fifth of its size.
SOURCE_DATE_EPOCH=$epoch x86_64-w64-mingw32-strip -o "$stage/Talvane.exe" "$build/win32/Talvane.exe"
[ -z "$signing" ] || "$sign" "$stage/Talvane.exe"
readme "$root/packaging/windows/README.txt" "$stage/README.txt"
readme "$root/packaging/windows/README.zh-CN.txt" "$stage/README.zh-CN.txt"
text "$root/LICENSE" "$stage/LICENSE.txt"
# The installer's licence page wraps the text itself: a paragraph a line.
awk 'BEGIN { RS = ""; ORS = "\r\n\r\n" } { gsub(/\n/, " "); print }' "$root/LICENSE" \
    >"$out/LICENSE-installer.txt"
text "$jpeg_src/LICENSE.md" "$stage/licenses/libjpeg-turbo/LICENSE.md"
text "$jpeg_src/README.ijg" "$stage/licenses/libjpeg-turbo/README.ijg"
# Debian's copyright files: the CRT and winpthreads (the -static link takes
# both), and GCC's with the runtime library exception for libstdc++ and libgcc.
text /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64/copyright.txt"
text /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime/copyright.txt"
text /usr/share/common-licenses/GPL-3 "$stage/licenses/gcc-runtime/GPL-3.txt"

# Sorted names, no extra fields, the same modes whatever the umask.
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage/Talvane.exe"
find "$stage" -exec touch -h -d "@$epoch" {} +
(cd "$out" && find "$name" | LC_ALL=C sort | TZ=UTC zip -X -q "$zip" -@)

expected="$name/
$name/LICENSE.txt
$name/README.txt
$name/README.zh-CN.txt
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
    # The setup keeps its finish page's picture with the file's time, which
    # a checkout sets: a copy with the commit's.
    picture=$(sed -n 's/^ *!define INSTALLER_PICTURE "\(.*\)"$/\1/p' "$defines")
    cp "$picture" "$out/installer.bmp"
    touch -d "@$epoch" "$out/installer.bmp"
    makensis -V2 -DDEFINES="$defines" -DSTAGE="$stage" -DLICENSE="$out/LICENSE-installer.txt" \
        -DINSTALLER_PICTURE="$out/installer.bmp" \
        -DICON="$root/assets/talvane.ico" -DOUTFILE="$setup" ${signing:+-DSIGN="$sign"} \
        "$root/packaging/windows/talvane.nsi"
    echo "package: $setup ($(du -k "$setup" | cut -f1) KiB)"
fi
