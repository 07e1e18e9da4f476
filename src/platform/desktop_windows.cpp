// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

// A Windows desktop always has its display, and Tahoma and Courier New are among the
// fonts every Windows installs.
bool DisplayReady() { return true; }

void RegisterFonts() {}
