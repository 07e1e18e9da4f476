// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

class QWidget;

// What the desktop beneath the program needs from it before the window opens. Each
// system has its own file (desktop_unix.cpp, desktop_windows.cpp).

// Whether there is a display to open the window on. When there is none, says so on
// standard error, in words a learner can act on, and returns false.
bool DisplayReady();

// Makes the fonts the window is laid out for available where the desktop does not
// have them in its own font path; otherwise the system's fonts stand in quietly.
void RegisterFonts();

// The frame around a top-level window, as the window system reports the window's size:
// on Windows the whole window rectangle, resize borders included; elsewhere the frame
// that the window manager or Qt's own decorations draw. Empty while the system knows no
// frame for the window yet (before it is shown, or with no window manager).
QMargins WindowFrame(const QWidget& window);
