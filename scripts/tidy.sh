#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clang-tidy with the checks of .clang-tidy over every source file of src/,
# using the compile commands of the release build. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
[ -f "$build/compile_commands.json" ] || cmake --preset release >/dev/null
# The moc files must exist for the sources that include them.
cmake --build "$build" --target trenumero >/dev/null
# clang-tidy 14 knows C++23, which the spelling library is built as, only by its old name
# c++2b; it reads a copy of the compile commands with that name put in.
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
sed 's/-std=c++23/-std=c++2b/g' "$build/compile_commands.json" >"$db/compile_commands.json"
# clang-tidy counts the warnings it suppressed in the headers it left out on standard
# error; only the findings matter.
# The sources this build compiles: the Windows ones (desktop_windows.cpp) are checked only
# by the Windows build's own warnings.
find src -name '*.cpp' -print0 | while IFS= read -r -d '' file; do
    grep -q "\"file\": \"$PWD/$file\"" "$db/compile_commands.json" && printf '%s\0' "$file"
done | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$db" --quiet 2> >(grep -v 'warnings\? generated' >&2)
echo "clang-tidy: no findings"
