#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The staged program starts in the Wine session with nothing but its own folder to load
# DLLs from, shows its window, and closes with Alt+F4 and exit status 0; every DLL and
# plugin that ships beside it was loaded on the way, so none ships for nothing.
#
#   loads_what_it_ships.sh SESSION_DIR STAGE_DIR
set -uo pipefail
session=${1:?session folder}
stage=${2:?stage folder}
fail() {
    echo "loads_what_it_ships: $*" >&2
    exit 1
}
[ -f "$session/env" ] || fail "no Wine session in $session"
[ -f "$stage/trenumero.exe" ] || fail "no staged program in $stage (build the target windows_package)"
# shellcheck source=/dev/null
source "$session/env"
unset WINEPATH

log=$(mktemp)
trap 'rm -f "$log"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT
(cd "$stage" && WINEDEBUG=+loaddll exec wine ./trenumero.exe) >"$log" 2>&1 &
pid=$!
# Polled rather than waited for with --sync, which gives up when a window it looks at
# goes away meanwhile.
window=
for _ in $(seq 300); do
    window=$(xdotool search --name '^Trenumero$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window came up: $(tail -n 5 "$log")"
    sleep 0.2
done
[ -n "$window" ] || fail "the window did not come up within 60 s"
# Let the program finish its start-up (the style and the icon come once it shows).
sleep 2
xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null
status=
for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "Alt+F4 did not end the program within 30 s"
pid=
[ "$status" -eq 0 ] || fail "the program exited with status $status"

# Wine reports each DLL it maps: Loaded L"C:\\path\\name.dll" at ...: native
loaded=$(grep -o 'Loaded L"[^"]*"' "$log" | sed 's/.*\\//; s/"$//' | tr 'A-Z' 'a-z' | sort -u)
missing=()
while IFS= read -r file; do
    name=$(basename "$file" | tr 'A-Z' 'a-z')
    grep -qx "$name" <<<"$loaded" || missing+=("$file")
done < <(cd "$stage" && find . -name '*.dll' | sed 's|^\./||' | sort)
if [ ${#missing[@]} -gt 0 ]; then
    fail "shipped but never loaded: ${missing[*]}"
fi
echo "every shipped DLL was loaded: $(cd "$stage" && find . -name '*.dll' | wc -l) of them; exit status 0"
