// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>

// A horizontal slider whose Change event comes with every move the learner makes
// (drag step, key, wheel turn, click in the channel), also when the position stays
// at a bound; and from code only when the position really changes.
class TTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent = nullptr);

    // The position the slider shows, already the new one while Change is raised.
    int Position() const { return sliderPosition(); }

    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);

signals:
    void Change();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    template <class F> void ChangeFromCode(F&& change);

    bool changed_ = false; // whether Change came since the current mouse move began
};
