// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <cstdint>

// A colour value: red in the low byte, then green, then blue (0x00BBGGRR). A value
// whose high byte is 0xFF names a system colour by the index in its low byte.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;

inline constexpr bool IsSystemColor(TColor color) { return (color >> 24) == 0xFF; }

// The colour a value stands for; system colours come from the application's palette.
QColor ToQColor(TColor color);

// The contrast ratio of two colours as the accessibility guidelines (WCAG 2) define it,
// from 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// A text colour that reads well on `background`: `preferred` (the desktop's text colour)
// when it reaches the guidelines' 4.5:1, otherwise black or white, whichever contrasts more.
QColor ReadableTextColour(const QColor& background, const QColor& preferred);
