// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trackbar.h"

#include <QStyle>
#include <QStyleOptionSlider>

// The centre of the slider's handle as it would stand at `position`, in the slider's own
// coordinates: where a learner presses to drag, or clicks in the channel to page towards.
struct SliderHandle : TTrackBar {
    // QSlider hands its style option to subclasses only; the member pointer is taken here,
    // in a subclass, and applied to the slider under test.
    static QPoint At(const TTrackBar& bar, int position) {
        QStyleOptionSlider option;
        (bar.*&SliderHandle::initStyleOption)(&option);
        option.sliderPosition = option.sliderValue = position;
        return bar.style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar)
            .center();
    }
};
