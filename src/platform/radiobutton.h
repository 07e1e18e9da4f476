// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

// A radio button of an exclusive pair that raises Click only when it becomes
// checked, whether by the learner or by code: the sibling is unchecked first,
// silently, then Click comes once. Checking a checked button raises nothing, so
// Qt's `clicked` on an already checked button never reaches a handler.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr);

signals:
    void Click();
};
