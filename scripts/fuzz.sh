#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang (build/fuzz) and runs each for the given number
# of seconds (default 60). Fails on any finding: a disagreement with a target's model, a
# sanitizer report, a leak outside the suppressed third-party ones, a timeout or running
# out of memory. Findings are kept in build/fuzz/findings/<target>/.
#
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages cmake ninja-build qt6-base-dev clang-14 libclang-rt-14-dev

seconds=${1:-60}
build=build/fuzz
CC=clang-14 CXX=clang++-14 cmake -S tests/fuzz/project -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 2

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

for target in conversion errorboxtext; do
    # New inputs go to a working corpus in the build folder; the committed seeds stay as
    # they are.
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "=== fuzz_$target for ${seconds}s ==="
    "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" "tests/fuzz/corpus/$target"
    if [ -n "$(ls -A "$findings")" ]; then
        echo "fuzz_$target left findings in $findings" >&2
        exit 1
    fi
done
echo "No findings."
