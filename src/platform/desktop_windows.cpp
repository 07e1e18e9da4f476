// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <QWidget>

// Only the window functions: the drawing ones would rename TextOut and others by macros.
#define NOGDI
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// A Windows desktop always has its display, and Tahoma and Courier New are among the
// fonts every Windows installs.
bool DisplayReady() { return true; }

void RegisterFonts() {}

QMargins WindowFrame(const QWidget& window) {
    // Qt's frame geometry leaves out the borders by which Windows 10 and later resize a
    // window, as they are drawn transparent; Windows counts them in a window's size, and
    // so does the layout, so the frame comes from Windows' own window rectangle.
    if (!window.isWindow() || !window.testAttribute(Qt::WA_WState_Created))
        return {};
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer;
    RECT client;
    POINT origin{0, 0};
    if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client) ||
        !ClientToScreen(handle, &origin) || IsIconic(handle))
        return {};
    // Windows measures in device pixels, the layout in Qt's.
    const qreal ratio = window.devicePixelRatioF();
    const auto scaled = [ratio](LONG pixels) { return qRound(pixels / ratio); };
    return {scaled(origin.x - outer.left), scaled(origin.y - outer.top),
            scaled(outer.right - origin.x - client.right),
            scaled(outer.bottom - origin.y - client.bottom)};
}
