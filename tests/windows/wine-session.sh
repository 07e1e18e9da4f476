#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A private desktop for the Windows build's tests: a virtual X display with a window
# manager, and a Wine prefix of its own, made the way a plain Windows would have it.
#
#   wine-session.sh start SESSION_DIR [DLL_FOLDER...]   ready it; writes SESSION_DIR/env
#   wine-session.sh stop SESSION_DIR                    end all that start started
#
# The DLL folders (Qt's, the compiler's) go into the prefix's search path, so that the
# test programs of the build run where they were linked.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
action=${1:?start or stop}
session=${2:?session folder}

fail() {
    echo "wine-session: $*" >&2
    [ -f "$session/wine.log" ] && tail -n 20 "$session/wine.log" >&2
    exit 1
}

stop() {
    if [ -f "$session/env" ]; then
        # shellcheck source=/dev/null
        source "$session/env"
        timeout 30 wineserver -k 2>/dev/null
        timeout 30 wineserver -w 2>/dev/null
    fi
    for name in openbox xvfb; do
        if [ -f "$session/$name.pid" ]; then
            kill "$(cat "$session/$name.pid")" 2>/dev/null
            rm -f "$session/$name.pid"
        fi
    done
    rm -f "$session/env"
}

if [ "$action" = stop ]; then
    stop
    exit 0
fi
[ "$action" = start ] || fail "unknown action $action"
shift 2
for tool in Xvfb openbox wine wineserver; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs it)"
done

stop
mkdir -p "$session"
session=$(cd "$session" && pwd)

# The display: Xvfb picks a free number and writes it on the descriptor it is given.
# The helpers run in sessions of their own, with nothing of ctest's output inherited,
# so that this script's end is the test's end.
exec 3>"$session/display"
setsid Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp </dev/null >"$session/xvfb.log" 2>&1 &
echo $! >"$session/xvfb.pid"
exec 3>&-
for _ in $(seq 100); do
    [ -s "$session/display" ] && break
    sleep 0.1
done
[ -s "$session/display" ] || fail "Xvfb did not come up within 10 s (see $session/xvfb.log)"
export DISPLAY=":$(head -n 1 "$session/display")"

setsid openbox --sm-disable </dev/null >"$session/openbox.log" 2>&1 &
echo $! >"$session/openbox.pid"

export WINEPREFIX="$session/prefix"
export WINEDEBUG=-all
# Wine would offer to download Mono and Gecko, which nothing here needs.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_path=""
for folder in "$@"; do
    wine_path+="${wine_path:+;}Z:${folder//\//\\}"
done
cat >"$session/env" <<ENV
export DISPLAY='$DISPLAY'
export WINEPREFIX='$WINEPREFIX'
export WINEDEBUG='$WINEDEBUG'
export WINEDLLOVERRIDES='$WINEDLLOVERRIDES'
export WINEPATH='$wine_path'
ENV

# A prefix is made once and kept between runs of the tests, but the desktop is new.
if [ ! -f "$WINEPREFIX/.trenumero-ready" ]; then
    timeout 180 wineboot -i >>"$session/wine.log" 2>&1 ||
        fail "Wine did not make its prefix within 180 s"
    timeout 120 wineserver -w || fail "Wine's start-up did not settle within 120 s"
    bash "$here/windows-like.sh" "$session/wine.log" ||
        fail "could not make the prefix Windows-like"
    reg() { timeout 60 wine reg add "$@" /f >>"$session/wine.log" 2>&1 || fail "wine reg add $*"; }
    # Windows draws the frame of a window itself; so does Wine when told to, instead of
    # leaving it to the X window manager, whose frame may differ from the one the
    # program is told about.
    reg 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N
    timeout 120 wineserver -w || fail "Wine did not settle after its settings within 120 s"
    touch "$WINEPREFIX/.trenumero-ready"
fi
# Wine's background processes start here, once, not inside the first test.
timeout 120 wine cmd /c exit >>"$session/wine.log" 2>&1 || fail "Wine did not start within 120 s"
echo "wine-session: display $DISPLAY, prefix $WINEPREFIX"
