// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading back what a widget shows. grab() renders the widget afresh, whatever its state;
// OnScreen() reads what the window system was last given, so it also shows whether a change
// was scheduled for painting at all.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>

inline QImage Rendered(QWidget& widget) { return widget.grab().toImage(); }

// The window's content as last painted and flushed; `widget` must be a shown top-level.
inline QImage OnScreen(QWidget& widget) {
    return widget.screen()->grabWindow(widget.winId()).toImage();
}

inline int CountPixels(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += image.pixelColor(x, y).rgb() == color.rgb();
    return count;
}

inline int CountPixels(const QImage& image, const QColor& color) {
    return CountPixels(image, image.rect(), color);
}

// The smallest rectangle holding every pixel of `color`; empty when there is none.
inline QRect Extent(const QImage& image, const QColor& color) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == color.rgb())
                extent |= QRect(x, y, 1, 1);
    return extent;
}
