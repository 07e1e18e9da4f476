// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"

#include <QString>

// Colour of the model answer when the typed answer equals it: red 125, green 255, blue 125.
inline constexpr unsigned VerdictCorrect = 0x7DFF7D;

// Captions of the main action button: next number (learning) and check (testing).
inline const QString NextNumberCaption = QStringLiteral("Další číslo");
inline const QString CheckCaption = QStringLiteral("Zkontrolovat");

// The mode change, bound to the click of both radio buttons.
void RadioButton1Click(TPracticeControls& Form);

// The main action: next number with its spelling (learning) or check (testing).
void Button1Click(TPracticeControls& Form);

// The next-number button of testing mode.
void Button2Click(TPracticeControls& Form);
