#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Idle cost of the trainer while its credit banner runs: the CPU time the process
# uses (utime + stime from /proc/PID/stat) per second of wall time, as a percentage
# of one core, on a private Xvfb server that is ended when this script ends. The bare
# window with a 100 ms timer that draws nothing is measured the same way, in turn, as
# the floor any Qt program with such a timer pays. The X server's own time in each
# window of measurement is shown too, since the banner's repaints cost it work.
#
# usage: bench/idle/run.sh [BUILD_DIR [ROUNDS [SECONDS]]]
#   BUILD_DIR  a build with the targets trenumero and bare_window (default build/release)
#   ROUNDS     fresh starts of each program (default 5); the medians are reported
#   SECONDS    measured time per round, after 1 s of warm-up (default 10)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
rounds=${2:-5}
seconds=${3:-10}

trainer=$build/src/window/trenumero
bare=$build/bench/startup/bare_window
for program in "$trainer" "$bare"; do
    if [ ! -x "$program" ]; then
        echo "Missing $program; build it first:" >&2
        echo "  cmake --build $build --target trenumero bare_window" >&2
        exit 1
    fi
done
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

workdir=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the descriptor given.
# Without -noreset it would reset whenever its last client leaves, and a program
# started in that moment could not connect.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$workdir/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$workdir/display" ] && break
        sleep 0.05
    done
    [ -s "$workdir/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(head -n1 "$workdir/display")
    unset QT_QPA_PLATFORM
}

# Clock ticks a process has run, user and system together. The fields are counted
# after the command name, which may hold spaces.
cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    set -- $stat
    echo $((${12} + ${13}))
}

# Nanoseconds on a processor, summed over every thread of the process: a finer
# reading than the clock ticks, to cross-check them.
cpu_ns() {
    local total=0 line
    for line in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$line" && total=$((total + ns))
    done
    echo "$total"
}

wait_for_window() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return 0
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    echo "$2 showed no window; what it wrote:" >&2
    cat "$workdir/stderr" >&2
    exit 1
}

# Screens taken 0.5 s apart must differ while the banner types; a banner that has
# stopped would make the idle figure meaningless.
check_banner_moves() {
    command -v import >/dev/null || return 0
    import -window root "$workdir/a.png"
    sleep 0.5
    import -window root "$workdir/b.png"
    local rc=0
    compare -metric AE "$workdir/a.png" "$workdir/b.png" null: 2>/dev/null || rc=$?
    case $rc in
    0) echo "warning: the trainer's window did not change in 0.5 s; is the banner running?" >&2 ;;
    1) ;;
    *) echo "warning: could not compare two screens of the trainer" >&2 ;;
    esac
}

# Appends to the results: name, process %, process % from schedstat, X server %.
measure_round() {
    local name=$1 program=$2
    "$program" >/dev/null 2>"$workdir/stderr" &
    program_pid=$!
    wait_for_window "$program_pid" "$name"
    sleep 1
    local t0 c0 n0 x0 t1 c1 n1 x1
    t0=$(date +%s%N); c0=$(cpu_ticks "$program_pid"); n0=$(cpu_ns "$program_pid")
    x0=$(cpu_ticks "$xvfb_pid")
    sleep "$seconds"
    t1=$(date +%s%N); c1=$(cpu_ticks "$program_pid"); n1=$(cpu_ns "$program_pid")
    x1=$(cpu_ticks "$xvfb_pid")
    [ "$name" = trainer ] && check_banner_moves
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    awk -v hz="$(getconf CLK_TCK)" -v wall=$((t1 - t0)) -v c=$((c1 - c0)) -v n=$((n1 - n0)) \
        -v x=$((x1 - x0)) -v name="$name" 'BEGIN {
            s = wall / 1e9
            printf "%s %.3f %.3f %.3f\n", name, 100 * c / hz / s, 100 * n / 1e9 / s, 100 * x / hz / s
        }' >>"$workdir/results"
}

median() { sort -g | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'; }

start_xvfb
echo "Idle CPU, % of one core, over ${seconds} s after 1 s of warm-up, $rounds rounds each, in turn," \
    "on Xvfb $DISPLAY"
printf '%5s  %-8s %10s %12s %10s\n' round program "stat %" "schedstat %" "Xvfb %"
for round in $(seq "$rounds"); do
    for name in trainer bare; do
        program=$trainer
        [ "$name" = bare ] && program=$bare
        measure_round "$name" "$program"
        read -r _ stat sched xserver < <(tail -n1 "$workdir/results")
        printf '%5s  %-8s %10s %12s %10s\n' "$round" "$name" "$stat" "$sched" "$xserver"
    done
done
echo
for name in trainer bare; do
    col() { awk -v n="$name" -v f="$1" '$1 == n { print $f }' "$workdir/results" | median; }
    printf 'median %-8s process %s%% (schedstat %s%%), Xvfb %s%%\n' "$name" "$(col 2)" "$(col 3)" "$(col 4)"
done
echo "budget: the trainer's process under 1% of one core"
