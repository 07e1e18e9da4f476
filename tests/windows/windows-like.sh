#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes a new Wine prefix look as a plain Windows 10 does to the trainer, with the fonts
# and settings every Windows has. Run with WINEPREFIX set, after wineboot; Wine must be
# left to settle (wineserver -w) afterwards.
#
#   windows-like.sh LOG_FILE
set -uo pipefail
log=${1:?log file}
fail() {
    echo "windows-like: $*" >&2
    exit 1
}
# Tahoma, the font the window is laid out for, Marlett, whose symbols are the buttons of
# a window's caption, and Courier New. Wine's free Tahoma and Marlett stand in (Tahoma's
# thin bold face is left out, as the trainer's Linux build leaves it out), and Liberation
# Mono, which has Courier New's metrics, answers for Courier New.
for font in tahoma.ttf marlett.ttf; do
    cp "/usr/share/wine/fonts/$font" "$WINEPREFIX/drive_c/windows/Fonts/" ||
        fail "$font from fonts-wine is missing"
done
reg() { timeout 60 wine reg add "$@" /f >>"$log" 2>&1 || fail "wine reg add $*"; }
reg 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /t REG_SZ /d 'Liberation Mono'
# Text smoothed as Windows 10 smooths it by default (ClearType); Wine's default of none
# draws Tahoma's stems at some sizes a pixel short.
reg 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2
reg 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2
