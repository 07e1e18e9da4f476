// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { SetColor(clWindow); }

void TEdit::SetColor(TColor color) {
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(color));
    setPalette(p);
    update();
}
