#!/usr/bin/env bash
# Builds the Windows (MinGW-w64) libraries the cross-build links, into
# build/windows/deps: libjpeg from Debian's libjpeg-turbo source package and
# GoogleTest from /usr/src/googletest, both static. What is built is skipped.
# Needs the packages of ./dev's WINDOWS_PACKAGES; as root it adds a deb-src
# entry when apt has none, for `apt-get source`.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
deps=$root/build/windows/deps
work=$root/build/windows/deps-build
jobs=${TALVANE_JOBS:-2}
mkdir -p "$deps" "$work"

# A deb-src twin of the machine's own Debian entries, so that no mirror is named here.
ensure_deb_src() {
    if apt-get indextargets 'Created-By: Sources' 2>/dev/null | grep -q .; then
        return 0
    fi
    local ours=/etc/apt/sources.list.d/talvane-deb-src
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$ours.sources"
    elif [ -f /etc/apt/sources.list ] && grep -qE '^deb[[:space:]]' /etc/apt/sources.list; then
        sed -nE 's/^deb([[:space:]])/deb-src\1/p' /etc/apt/sources.list >"$ours.list"
    else
        echo "build-deps: no Debian apt entry to derive a deb-src one from" >&2
        exit 1
    fi
    echo "build-deps: added deb-src entries ($ours.*), updating apt"
    apt-get update -q
}

build_libjpeg() {
    if [ -f "$deps/lib/libjpeg.a" ] && [ -f "$deps/include/jpeglib.h" ]; then
        echo "build-deps: libjpeg already built"
        return 0
    fi
    ensure_deb_src
    local src=$work/libjpeg-turbo-src
    if ! ls -d "$src"/libjpeg-turbo-*/ >/dev/null 2>&1; then
        rm -rf "$src"
        mkdir -p "$src"
        (cd "$src" && apt-get source -q libjpeg-turbo)
    fi
    local dir
    dir=$(ls -d "$src"/libjpeg-turbo-*/ | head -n 1)
    echo "build-deps: libjpeg from $(basename "$dir")"
    # libjpeg-turbo's default prefix on Windows is c:/libjpeg-turbo64, hence an explicit one.
    cmake -S "$dir" -B "$work/libjpeg-turbo" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$deps" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
        -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DWITH_JPEG7=OFF \
        -DWITH_SIMD=ON -DREQUIRE_SIMD=ON >/dev/null
    cmake --build "$work/libjpeg-turbo" -j "$jobs"
    cmake --install "$work/libjpeg-turbo" >/dev/null
}

build_googletest() {
    if [ -f "$deps/lib/libgtest.a" ] && [ -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ]; then
        echo "build-deps: GoogleTest already built"
        return 0
    fi
    echo "build-deps: GoogleTest from /usr/src/googletest"
    cmake -S /usr/src/googletest -B "$work/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$deps" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON >/dev/null
    cmake --build "$work/googletest" -j "$jobs"
    cmake --install "$work/googletest" >/dev/null
}

build_libjpeg
build_googletest
echo "build-deps: done, $deps"
