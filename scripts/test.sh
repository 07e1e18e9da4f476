#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and runs every test: the release build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows build with its tests
# under Wine and its installer, then clang-tidy over the sources and a short run of each
# fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"

jobs=$(nproc)
for preset in release dev; do
    echo "=== $preset build ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    # The screen-reader test runs the real Orca at its own pace, and the tests under a
    # Wayland compositor check the window on another platform, not memory faults: once,
    # in the release build, is enough for both.
    exclude=()
    [ "$preset" = dev ] && exclude=(-LE "screenreader|wayland")
    ctest --preset "$preset" -j "$jobs" "${exclude[@]}"
done

echo "=== windows build, tests under Wine ==="
# The Windows release (program, zip, installer), then the test programs built for Windows
# and run under Wine, the program as it ships, and the installer.
bash scripts/windows.sh
cmake --build --preset windows -j "$jobs"
ctest --preset windows -j "$jobs"

echo "=== clang-tidy ==="
bash scripts/tidy.sh

echo "=== fuzzing ==="
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"

echo "All tests passed."
