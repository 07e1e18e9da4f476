# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages given as arguments when any of them is missing.
# Sourced by run.sh and test.sh; safe to run again.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    if ! $sudo apt-get update -qq ||
        ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "Could not install: ${missing[*]}. Install them by hand and run this again." >&2
        exit 1
    fi
}

# What building and starting the trainer needs.
RUN_PACKAGES=(g++ cmake ninja-build qt6-base-dev fonts-wine fonts-liberation)

# What the tests, the benchmarks and the packaging checks need on top.
TEST_PACKAGES=(libicu-dev libbenchmark-dev clang-14 libclang-rt-14-dev clang-tidy
    desktop-file-utils appstream dpkg-dev file lintian reuse xvfb xauth xdotool libxcb1-dev
    pkg-config orca speech-dispatcher at-spi2-core dbus-daemon dbus-bin libglib2.0-bin openbox
    python3-pyatspi procps weston qt6-wayland)

# What the Windows release (scripts/windows.sh) and its tests under Wine need on top: the
# MinGW-w64 cross compiler, Wine with a virtual display and a window manager, the
# installer builder, and the unpacker of the prebuilt Qt.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 nsis zstd python3 xvfb xauth openbox
    xdotool x11-utils imagemagick)
