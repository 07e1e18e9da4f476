#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program of the Windows build under Wine, in the session that wine-session.sh
# started; CMake puts it before every test program of that build.
#
#   wine-run.sh SESSION_DIR PROGRAM.exe [ARGUMENT...]
set -uo pipefail
session=${1:?session folder}
shift
if [ ! -f "$session/env" ]; then
    echo "wine-run: no Wine session in $session; the test wine_session_start makes it" >&2
    exit 1
fi
# shellcheck source=/dev/null
source "$session/env"

# Wine hands no variable that begins with QT_ to the program; Qt reads them under the
# names Wine lets through, WINEQT_..., just as well.
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_')
# With no console, Qt would write its messages (and Qt Test its results) to the debug log.
export WINEQT_FORCE_STDERR_LOGGING=1
exec wine "$@"
