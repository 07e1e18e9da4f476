#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the trainer under the Orca screen reader on a private X display and checks,
# step by step, what Orca speaks while a learner works the window from the keyboard.
#
#   orca_session.sh TRAINER
#
# Everything runs in a scratch folder with its own home, session bus and speech
# server, so the learner's own desktop, Orca settings and speech are never touched.
# Every process started here is ended by its process id, also when a step fails.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "screen-reader test: $*" >&2
    exit 1
}

if [ "${1:-}" != "--inside" ]; then
    trainer=${1:?usage: orca_session.sh TRAINER}
    [ -x "$trainer" ] || fail "no trainer at $trainer"
    for program in Xvfb openbox orca speech-dispatcher dbus-run-session gsettings xdotool; do
        command -v "$program" >/dev/null || fail "$program is missing; scripts/test.sh installs it"
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi-bus-launcher is missing (at-spi2-core)"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

    scratch=$(mktemp -d "${TMPDIR:-/tmp}/trenumero-orca.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/run
    export XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    # The session bus ends with the test; the rest of the session runs inside it.
    status=0
    timeout -k 5 "${ORCA_TEST_SECONDS:-240}" \
        dbus-run-session -- bash "$0" --inside "$trainer" "$scratch" || status=$?
    [ "$status" -eq 124 ] && echo "screen-reader test: timed out" >&2
    exit "$status"
fi

trainer=$2
scratch=$3
speech=$scratch/speech.txt
: >"$speech"

pids=()
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    local pid i children=()
    # The processes these started themselves (the accessibility bus launcher's bus, the
    # speech server's output module) would outlive them; they are ended by id, too.
    for pid in "${pids[@]}"; do
        mapfile -t -O "${#children[@]}" children < <(pgrep -P "$pid" || true)
    done
    # Orca ignores SIGTERM; it and everything else started here end by SIGKILL.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -KILL "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${children[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
# The time limit ends the session with SIGTERM; the clean-up runs then, too.
trap 'exit 143' TERM INT

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0

# A private display; Xvfb picks a free number and writes it to the pipe.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for 15 test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
DISPLAY=:$(head -n1 "$scratch/display")
export DISPLAY

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)

gsettings set org.gnome.desktop.interface toolkit-accessibility true
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/atspi.log" 2>&1 &
pids+=($!)
wait_for 15 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    fail "the accessibility bus did not come up: $(cat "$scratch/atspi.log")"

# The speech server writes every phrase it is given to a file instead of a sound card
# (there is none); each phrase is one line.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$scratch"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DisableAutoSpawn
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >>'$speech'"
GenericCmdDependency "printf"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "capture"
DefaultVoice "capture"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    >"$scratch/speechd.log" 2>&1 &
pids+=($!)
wait_for 15 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not start: $(cat "$scratch/speechd.log")"

# What Orca speaks is read from the speech server's file rather than from Orca's debug
# log, which Orca writes through a buffer and loses when it is killed.
orca >"$scratch/orca.log" 2>&1 &
pids+=($!)
# Orca greets with "Screen reader on." once it is running and speaking.
wait_for 30 grep -q . "$speech" ||
    fail "Orca did not speak within 30 s: $(tail -n 20 "$scratch/orca.log")"

"$trainer" >"$scratch/trainer.log" 2>&1 &
pids+=($!)
trainer_pid=${pids[-1]}

status=0
/usr/bin/python3 "${ORCA_DRIVER:-$here/orca_flows.py}" --speech "$speech" --pid "$trainer_pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- everything Orca spoke ---" >&2
    cat "$speech" >&2
    echo "--- trainer output ---" >&2
    tail -n 20 "$scratch/trainer.log" >&2
fi
exit "$status"
