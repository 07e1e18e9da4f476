// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <QFile>
#include <QFontDatabase>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

bool DisplayReady() {
    // Qt aborts when it cannot reach a display; say so plainly instead.
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        return true;
    std::fputs("trenumero: no display to open the window on (DISPLAY and WAYLAND_DISPLAY "
               "are not set). Start it from a desktop session.\n",
               stderr);
    return false;
}

void RegisterFonts() {
    // Debian's fonts-wine installs a free Tahoma outside fontconfig's path. Only its
    // regular face is registered: the bold face (tahomabd.ttf) has the regular face's
    // thin outlines on the wider bold advances, so bold text set in it looks no heavier
    // than regular text and its letters stand apart. Without it Qt emboldens the regular
    // outlines itself, which keeps Tahoma's letter shapes and gives a bold of the usual
    // weight and spacing. A real Tahoma Bold that the system has in its font path is
    // still found and used in the ordinary way.
    const QString path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(path))
        QFontDatabase::addApplicationFont(path);
}

QMargins WindowFrame(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}
