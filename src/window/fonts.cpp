// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFile>
#include <QFontDatabase>

void RegisterTahoma() {
    // Only the regular face is registered. fonts-wine's bold face (tahomabd.ttf) has the
    // regular face's thin outlines on the wider bold advances, so bold text set in it
    // looks no heavier than regular text and its letters stand apart. Without it Qt
    // emboldens the regular outlines itself, which keeps Tahoma's letter shapes and
    // gives a bold of the usual weight and spacing. A real Tahoma Bold that the system
    // has in its font path is still found and used in the ordinary way.
    const QString path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(path))
        QFontDatabase::addApplicationFont(path);
}
