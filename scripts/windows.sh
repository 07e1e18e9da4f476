#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows release on Debian: trenumero.exe cross-built with MinGW-w64 against
# Qt 6.4.2 for Windows (scripts/windows-qt.sh makes it ready), then, in
# build/windows/package/, the portable zip and the installer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${RUN_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" dpkg-dev
bash scripts/windows-qt.sh

cmake --preset windows >/dev/null
cmake --build --preset windows --target windows_package
