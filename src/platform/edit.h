// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colors.h"

#include <QLineEdit>

// A single-line edit field whose background colour can be set as a colour value.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Repaints the field at once, not at the next turn of the event loop.
    void Refresh() { repaint(); }

private:
    TColor color_ = clWindow;
};
