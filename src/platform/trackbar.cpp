// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trackbar.h"

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::actionTriggered, this, [this] {
        changed_ = true;
        emit Change();
    });
}

void TTrackBar::mouseMoveEvent(QMouseEvent* e) {
    const bool dragging = isSliderDown();
    changed_ = false;
    QSlider::mouseMoveEvent(e);
    // Qt moves the handle, and reports it, only when the position changes; a drag step that
    // leaves it where it was (past an end, or within one position) is a move of the
    // learner's all the same.
    if (dragging && isSliderDown() && !changed_)
        emit Change();
}

template <class F> void TTrackBar::ChangeFromCode(F&& change) {
    const int before = sliderPosition();
    change();
    if (sliderPosition() != before)
        emit Change();
}

void TTrackBar::SetMin(int min) {
    ChangeFromCode([&] { setMinimum(min); });
}

void TTrackBar::SetMax(int max) {
    ChangeFromCode([&] { setMaximum(max); });
}

void TTrackBar::SetPosition(int position) {
    ChangeFromCode([&] { setValue(position); });
}
