// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests ask the window system itself, rather than take the program's word for.

#include <QMargins>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
// Only the window functions: the drawing ones would rename TextOut and others by macros.
#define NOGDI
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

// The frame around a shown top-level window as the window system reports it. Windows
// counts the whole window rectangle, its transparent resize borders included, which Qt's
// frame geometry leaves out; elsewhere it is the frame Qt was told about.
inline QMargins SystemFrame(const QWidget& window) {
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer;
    RECT client;
    POINT origin{0, 0};
    if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client) ||
        !ClientToScreen(handle, &origin))
        return {};
    return {int(origin.x - outer.left), int(origin.y - outer.top),
            int(outer.right - origin.x - client.right),
            int(outer.bottom - origin.y - client.bottom)};
#else
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
#endif
}

// Whether the Windows beneath the program is Wine, whose screen grab shows a window that
// was resized black, however it was painted since.
inline bool UnderWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}
