// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "banner.h"

#include "form.h"
#include "random.h"

const QString BannerText = QStringLiteral("Trenumero, verze 1.0");
int BannerPos = 0;

void DrawBannerStep(TForm& form) {
    form.Canvas.Font.Name = QStringLiteral("Courier New");
    ++BannerPos;
    if (BannerPos > BannerText.size()) {
        BannerPos = 1;
        form.Canvas.Font.Color = Random(256); // a shade from black to pure red
    }
    const int x = form.Width() / 2 - 150 + 13 * BannerPos;
    const int y = form.Height() - 50;
    form.Canvas.TextOut(x, y, BannerText.at(BannerPos - 1));
}
