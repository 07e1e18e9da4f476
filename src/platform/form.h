// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colors.h"

#include <QFont>
#include <QRect>
#include <QWidget>
#include <vector>

// The drawing surface of a form: text drawn at any moment (a timer tick, say) is
// kept as opaque cells in the form's background colour and shown by the next paint.
// The form forgets the cells when it is resized or restored, so they disappear.
class TCanvas {
public:
    struct TFont {
        QString Name;
        TColor Color = clWindowText;
    };
    TFont Font;

    explicit TCanvas(QWidget& surface) : surface_(surface) {}

    void TextOut(int x, int y, const QString& text);
    void Paint(QWidget& surface) const;
    void Clear();

private:
    struct Cell {
        QRect Rect;
        QString Text;
        QFont Font;
        QColor Color;
    };
    QWidget& surface_;
    std::vector<Cell> cells_;
};

// A top-level window with a drawing surface and an outer size that includes the
// frame the window system draws around it.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    TCanvas Canvas{*this};

    // The outer size, frame included, as the window system reports it.
    int Width() const;
    int Height() const;

    // Sets the outer height; applied again once the frame is known after showing.
    void SetHeight(int outer);
    void SetClientWidth(int width) { resize(width, height()); }

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ApplyOuterHeight();

    int outerHeight_ = 0;
    bool frameApplied_ = false;
};
