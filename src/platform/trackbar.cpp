#include "trackbar.h"

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { emit Change(); });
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
