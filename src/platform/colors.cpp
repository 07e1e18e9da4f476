// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// The system colours by their index, as the desktop's palette gives them.
QPalette::ColorRole SystemRole(std::uint32_t index) {
    // Index 0x0F, the button face of clBtnFace, has no case of its own and reaches the default.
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
    // Only the low byte is the index; the bytes between it and the 0xFF marker are ignored.
    if (IsSystemColor(color))
        return QGuiApplication::palette().color(SystemRole(color & 0xFF));
    return {static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
            static_cast<int>(color >> 16 & 0xFF)};
}

namespace {

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        // The sRGB transfer curve: channels from 0 to 1 are made linear before they are weighted.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero; black on white gives 1.05 / 0.05 = 21 in either
    // order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColour(const QColor& background, const QColor& preferred) {
    constexpr double Readable = 4.5;
    if (ContrastRatio(preferred, background) >= Readable)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black; black wins on backgrounds whose luminance is above about 0.18, where
    // both ratios meet at about 4.6.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}
