// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the desktop beneath the program needs from it before the window opens. Each
// system has its own file (desktop_unix.cpp, desktop_windows.cpp).

// Whether there is a display to open the window on. When there is none, says so on
// standard error, in words a learner can act on, and returns false.
bool DisplayReady();

// Makes the fonts the window is laid out for available where the desktop does not
// have them in its own font path; otherwise the system's fonts stand in quietly.
void RegisterFonts();
