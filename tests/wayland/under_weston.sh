#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command as a client of a private, headless weston: a Wayland compositor that
# draws Qt's own window decorations and places windows as a desktop would, without a
# display. The compositor is ended by its process id when the command ends.
#   under_weston.sh <command> [arguments...]
set -uo pipefail

command -v weston >/dev/null ||
    { echo "weston is missing (Debian package weston)" >&2; exit 1; }

runtime=$(mktemp -d /tmp/trenumero-weston.XXXXXX) ||
    { echo "cannot make a runtime directory for weston" >&2; exit 1; }
chmod 700 "$runtime"
socket=trenumero-$$
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

# Without --use-pixman the headless backend draws nothing.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman \
    --socket="$socket" --width=1280 --height=800 --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!

# The socket appears once weston listens; wait for it ten seconds at most.
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not come up; its log:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
