// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

// Every coordinate, size, font and caption of the main window, in one place.
// Positions are plain pixels in the client area; font sizes are in points.
namespace Layout {

inline constexpr int ClientWidth = 688;
inline constexpr int OuterHeight = 250;

struct Geometry {
    int Left, Top, Width, Height;
};

// Height 0: the control takes the size its caption or font needs.
inline constexpr Geometry Label1 = {30, 10, 0, 0};
inline constexpr Geometry TrackBar1 = {8, 24, 121, 33};
inline constexpr Geometry Edit3 = {136, 24, 33, 27};
inline constexpr Geometry Button1 = {256, 24, 169, 65};
inline constexpr Geometry Button2 = {472, 24, 169, 65};
inline constexpr Geometry Edit1 = {8, 65, 81, 27};
inline constexpr Geometry Label3 = {104, 80, 114, 0};
inline constexpr Geometry Edit4 = {8, 96, 673, 27};
inline constexpr Geometry Edit2 = {8, 128, 673, 27};
inline constexpr Geometry RadioButton1 = {20, 170, 113, 17};
inline constexpr Geometry RadioButton2 = {20, 190, 113, 17};

inline constexpr int TrackBarMin = 1;
inline constexpr int TrackBarMax = 7;
inline constexpr int TimerInterval = 100; // ms

inline const QString FontName = QStringLiteral("Tahoma");
inline constexpr int WindowFontPoints = 8;
inline constexpr int LargeFontPoints = 12; // buttons and the number and answer fields
inline constexpr int Edit3FontPixels = 16; // bold

inline const QString Caption = QStringLiteral("Trenumero");
inline const QString Label1Caption = QStringLiteral("Počet číslic");
inline const QString Label3Caption = QStringLiteral("Číslo napište zde slovně");
inline const QString RadioButton1Caption = QStringLiteral("Učení");
inline const QString RadioButton2Caption = QStringLiteral("Zkoušení");
// The two captions of the main action button live with the modes that set them.

} // namespace Layout
