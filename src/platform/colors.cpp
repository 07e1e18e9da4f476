// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The system colours by their index, as the desktop's palette gives them.
QPalette::ColorRole SystemRole(std::uint32_t index) {
    switch (index) {
    case 0x05:
        return QPalette::Base; // window background
    case 0x08:
        return QPalette::WindowText; // window text
    case 0x0D:
        return QPalette::Highlight;
    case 0x0E:
        return QPalette::HighlightedText;
    case 0x12:
        return QPalette::ButtonText;
    default:
        return QPalette::Button; // button face, and anything unknown
    }
}

} // namespace

QColor ToQColor(TColor color) {
    if ((color >> 24) == 0xFF)
        return QGuiApplication::palette().color(SystemRole(color & 0xFF));
    return {static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
            static_cast<int>(color >> 16 & 0xFF)};
}
