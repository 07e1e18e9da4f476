#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Times the trainer and the bare window to their mapped window and reads their peak
# memory, in turn, on a private Xvfb server that is ended when this script ends.
#
# usage: bench/startup/run.sh [BUILD_DIR [RUNS [SETTLE_MS]]]
#   BUILD_DIR  a build with the targets trenumero, bare_window and startup_harness
#              (default build/release)
#   RUNS       recorded runs of each program, after one unrecorded round (default 31)
#   SETTLE_MS  how long each window stays up after it is mapped, so that its first
#              paints count in its memory (default 300)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
runs=${2:-31}
settle=${3:-300}

trainer=$build/src/window/trenumero
bare=$build/bench/startup/bare_window
harness=$build/bench/startup/startup_harness
for program in "$trainer" "$bare" "$harness"; do
    if [ ! -x "$program" ]; then
        echo "Missing $program; build it first:" >&2
        echo "  cmake --build $build --target trenumero bare_window startup_harness" >&2
        exit 1
    fi
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)" >&2; exit 1; }

# Xvfb picks a free display itself and writes its number to the descriptor given.
# Without -noreset it would reset whenever its last client leaves, and a program
# started in that moment could not connect.
displayfile=$(mktemp)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -f "$displayfile"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.05
done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$displayfile")

echo "Start-up and memory: trainer against a bare Qt window, $runs runs each, in turn," \
    "on Xvfb $DISPLAY, ${settle} ms settle"
"$harness" "$runs" "$settle" trainer "$trainer" bare "$bare"
