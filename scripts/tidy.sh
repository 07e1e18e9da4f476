#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/,
# using the compile commands of the release build. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
[ -f "$build/compile_commands.json" ] || cmake --preset release >/dev/null
# The moc files must exist for the sources that include them.
cmake --build "$build" --target trenumero >/dev/null
find src -name '*.cpp' -print0 | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet
echo "clang-tidy: no findings"
