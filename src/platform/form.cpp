// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "desktop.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

void TCanvas::TextOut(int x, int y, const QString& text) {
    QFont font = surface_.font();
    if (!Font.Name.isEmpty())
        font.setFamily(Font.Name);
    const QFontMetrics metrics(font);
    const QRect rect(x, y, metrics.horizontalAdvance(text), metrics.height());
    // A cell drawn again at the same place replaces the old one, so the list stays
    // as short as the number of places written. Where the old one was wider, its
    // area is painted again too, or the rest of its text would stay on screen.
    const auto old = std::find_if(cells_.begin(), cells_.end(), [&](const Cell& c) {
        return c.Rect.topLeft() == rect.topLeft();
    });
    if (old != cells_.end()) {
        surface_.update(old->Rect);
        cells_.erase(old);
    }
    cells_.push_back({rect, text, font, ToQColor(Font.Color)});
    surface_.update(rect);
}

void TCanvas::Paint(QWidget& surface) const {
    QPainter painter(&surface);
    const QColor background = surface.palette().color(QPalette::Window);
    for (const Cell& cell : cells_) {
        painter.fillRect(cell.Rect, background);
        painter.setFont(cell.Font);
        painter.setPen(cell.Color);
        painter.drawText(cell.Rect, Qt::AlignLeft | Qt::AlignTop, cell.Text);
    }
}

void TCanvas::Clear() {
    cells_.clear();
    surface_.update();
}

TForm::TForm(QWidget* parent) : QWidget(parent) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(p);
    setAutoFillBackground(true);
}

int TForm::Width() const {
    const QMargins frame = WindowFrame(*this);
    return width() + frame.left() + frame.right();
}

int TForm::Height() const {
    const QMargins frame = WindowFrame(*this);
    return height() + frame.top() + frame.bottom();
}

void TForm::SetHeight(int outer) {
    outerHeight_ = outer;
    frameApplied_ = false;
    ApplyOuterHeight();
}

void TForm::ApplyOuterHeight() {
    const QMargins margins = WindowFrame(*this);
    const int frame = margins.top() + margins.bottom();
    resize(width(), std::max(1, outerHeight_ - frame));
    // Before the window is mapped the frame reads as zero; the height is applied
    // again once the window system reports it.
    frameApplied_ = frame > 0;
}

void TForm::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // Where the toolkit draws the frame itself (Qt's own decorations under Wayland), its
    // size is known as soon as the window is on its way to the screen, before the first
    // frame is drawn; applied here, the window shows at its outer height from the start
    // rather than growing by the frame until the learner first activates it.
    if (visible && outerHeight_ > 0 && !frameApplied_ && isWindow() && !WindowFrame(*this).isNull())
        ApplyOuterHeight();
}

bool TForm::event(QEvent* e) {
    const bool frameMayBeKnown = e->type() == QEvent::Move || e->type() == QEvent::Show ||
                                 e->type() == QEvent::WindowActivate;
    if (frameMayBeKnown && outerHeight_ > 0 && !frameApplied_ && isWindow() &&
        !WindowFrame(*this).isNull())
        ApplyOuterHeight();
    return QWidget::event(e);
}

void TForm::paintEvent(QPaintEvent*) { Canvas.Paint(*this); }

void TForm::resizeEvent(QResizeEvent* e) {
    Canvas.Clear();
    QWidget::resizeEvent(e);
}

void TForm::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        Canvas.Clear();
    QWidget::changeEvent(e);
}
