// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Registers the regular face of the free Tahoma that Debian's fonts-wine installs
// outside the font path, when it is there; otherwise the system's sans font stands in
// quietly.
void RegisterTahoma();
