// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit.h"

#include <QGuiApplication>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { SetColor(clWindow); }

void TEdit::SetColor(TColor color) {
    color_ = color;
    const QColor background = ToQColor(color);
    // Only what is set here is the field's own; every other role, the text colour on a
    // system colour included, goes on following the desktop's palette. A fixed colour
    // (the verdict's green or red) is as light or as dark whatever the theme, so the
    // text on it gets a colour chosen for it: the theme's light text on the light green
    // of a right answer would be all but invisible.
    QPalette p;
    p.setColor(QPalette::Base, background);
    if (!IsSystemColor(color))
        p.setColor(QPalette::Text, ReadableTextColour(background, QGuiApplication::palette().color(
                                                                      QPalette::Text)));
    setPalette(p);
    update();
}
