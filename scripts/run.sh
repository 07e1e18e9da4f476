#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the trainer (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${RUN_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target trenumero

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Built build/release/src/window/trenumero, but no display is set (DISPLAY or WAYLAND_DISPLAY)." >&2
    echo "Start it from a desktop session, or under a virtual one: xvfb-run build/release/src/window/trenumero" >&2
    exit 1
fi
exec build/release/src/window/trenumero
