// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class TForm;

// The credit line typed out under the controls, one character a tick.
extern const QString BannerText; // exactly 20 characters

// The position (1..20) of the character drawn last; 0 before the first tick.
extern int BannerPos;

// One step of the banner: the next character, and a new shade of red on each new pass.
void DrawBannerStep(TForm& form);
