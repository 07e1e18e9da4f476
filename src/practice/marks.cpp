// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The mark on a grid of `size` pixels: a bold stroke with round ends, a check as a short
// and a long arm, a cross as two diagonals, both leaving a margin of a fifth.
QPixmap DrawMark(bool correct, const QColor& colour, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.scale(size, size);
    QPainterPath path;
    if (correct) {
        path.moveTo(0.18, 0.52);
        path.lineTo(0.40, 0.76);
        path.lineTo(0.82, 0.26);
    } else {
        path.moveTo(0.24, 0.24);
        path.lineTo(0.76, 0.76);
        path.moveTo(0.76, 0.24);
        path.lineTo(0.24, 0.76);
    }
    painter.drawPath(path);
    return pixmap;
}

} // namespace

QIcon VerdictMark(bool correct, const QColor& colour) {
    // Drawn for the pixel grids of the common scale factors, so that the mark stays
    // sharp on a screen scaled by 1.5 or 2 as well.
    QIcon icon;
    for (const int size : {16, 24, 32, 48})
        icon.addPixmap(DrawMark(correct, colour, size));
    return icon;
}
