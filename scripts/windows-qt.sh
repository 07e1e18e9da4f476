#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes Qt 6.4.2 for 64-bit Windows (MinGW-w64) ready at /opt/qt-6.4.2-mingw-w64, where
# the windows preset looks for it: unpacked from ../shared/windows/ when that copy is the
# one pinned here, otherwise built the same way from Debian's own qt6-base source (about
# 25 minutes on two cores). Sourced by scripts/windows.sh after its packages are there.
set -euo pipefail

# The windows preset looks for it there; another prefix is for trying this script out.
QT_PREFIX=${TRENUMERO_QT_PREFIX:-/opt/qt-6.4.2-mingw-w64}
QT_TARBALL_SHA256=cf10dc02b6b603e281ab1db42005e1d698472824ca12c960ca0efa009fc6a4a0
QT_SOURCE_VERSION=6.4.2+dfsg-10
marker=$QT_PREFIX/.trenumero-origin

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ -f "$marker" ] && [ -x "$QT_PREFIX/bin/qt-cmake" ]; then
    exit 0
fi

tarball="$(cd "$(dirname "$0")/../.." && pwd)/shared/windows/qt-6.4.2-mingw-w64.tar.zst"
if [ -f "$tarball" ] && [ "$(sha256sum "$tarball" | cut -d' ' -f1)" = "$QT_TARBALL_SHA256" ]; then
    echo "Unpacking Qt for Windows from $tarball"
    $sudo rm -rf "$QT_PREFIX"
    $sudo mkdir -p "$QT_PREFIX"
    $sudo tar -C "$QT_PREFIX" --strip-components=1 -xf "$tarball"
    echo "unpacked $QT_TARBALL_SHA256" | $sudo tee "$marker" >/dev/null
    exit 0
fi

echo "No pinned copy of Qt for Windows beside the project; building qt6-base $QT_SOURCE_VERSION"
echo "for MinGW-w64 from Debian's source into $QT_PREFIX (about 25 minutes)."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Debian's source stanzas mirror the binary ones the machine already uses, in either of
# apt's two formats.
if ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    lines=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | grep '^deb ' || true)
    if [ -n "$lines" ]; then
        sed 's/^deb /deb-src /' <<<"$lines" | $sudo tee /etc/apt/sources.list.d/trenumero-src.list >/dev/null
    fi
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed 's/^Types: deb$/Types: deb-src/' "$f" |
            $sudo tee "/etc/apt/sources.list.d/trenumero-src-$(basename "$f")" >/dev/null
    done
fi
$sudo apt-get update -qq
(cd "$work" && apt-get source -qq "qt6-base=$QT_SOURCE_VERSION")
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$source_dir" ] || { echo "apt-get source qt6-base gave no source folder" >&2; exit 1; }

$sudo mkdir -p "$QT_PREFIX"
$sudo cp "$(dirname "$0")/../cmake/mingw-w64-x86_64.cmake" "$QT_PREFIX/mingw-w64-x86_64.cmake"
mkdir "$work/build"
cd "$work/build"
"$source_dir/configure" -prefix "$QT_PREFIX" \
    -release -shared -xplatform win32-g++ -qt-host-path /usr \
    -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-icu -no-zstd \
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent \
    -no-feature-printsupport -no-feature-vulkan -no-feature-direct2d \
    -no-feature-directwrite3 -no-feature-tabletevent \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$(nproc)"
$sudo cmake --install .
echo "built from qt6-base $QT_SOURCE_VERSION" | $sudo tee "$marker" >/dev/null
