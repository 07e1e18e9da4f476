// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radiobutton.h"

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    // Qt unchecks the auto-exclusive sibling before it reports `toggled(true)` here.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            emit Click();
    });
}
