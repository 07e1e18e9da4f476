// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_learner.h"

#include "edit.h"
#include "exercise.h"
#include "form1.h"
#include "radiobutton.h"
#include "spelling.h"
#include "trackbar.h"
#include "window_fixture.h"

#include <QPushButton>
#include <QTest>
#include <array>

namespace {

// How often each gesture comes, in parts of the whole. Draws that find letters in the
// number field open an error box, so typing into Edit1 is mostly digits.
struct Weighted {
    Gesture gesture;
    int weight;
};
// The weights add up to 88, so Choose draws a pick from 0 to 87 and walks this table, subtracting
// each weight until the pick falls inside one. For example, pick 30 leaves 16 after MainButton, 6
// after NextButton and 1 after ChooseLearning, and 1 is below 6, so ChooseTesting is chosen.
constexpr std::array<Weighted, 12> Weights = {{{Gesture::MainButton, 14},
                                               {Gesture::NextButton, 10},
                                               {Gesture::ChooseLearning, 5},
                                               {Gesture::ChooseTesting, 6},
                                               {Gesture::SliderKey, 10},
                                               {Gesture::SliderDrag, 3},
                                               {Gesture::SliderChannelClick, 2},
                                               {Gesture::Type, 18},
                                               {Gesture::Clear, 4},
                                               {Gesture::TypeAnswer, 4},
                                               {Gesture::TimerTick, 10},
                                               {Gesture::Resize, 2}}};

// Mixes letters, signs, blanks and non-ASCII letters with the digits, so a draw from it usually
// cannot be read as an integer.
const QString Letters = QString::fromUtf8("abcxyzABCXYZ +-$0123456789čřžšěíáůýňťďČŘŽŠĚÍÁÚ");
const QString Digits = QStringLiteral("0123456789");

// Each of these keys is drawn with the same chance.
constexpr std::array<int, 8> SliderKeys = {Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Up,
                                           Qt::Key_Down,   Qt::Key_Home,    Qt::Key_End,
                                           Qt::Key_PageUp, Qt::Key_PageDown};

} // namespace

Event RandomLearner::Choose(const TForm1& form) {
    int total = 0;
    for (const Weighted& w : Weights)
        total += w.weight;
    // A gesture aimed at a hidden control is drawn again rather than swapped for another, so the
    // shown gestures keep their weights relative to each other.
    for (;;) {
        int pick = Below(total);
        // Only keeps the variable set: a pick below the total always matches an entry in the loop.
        Gesture gesture = Weights.back().gesture;
        for (const Weighted& w : Weights) {
            if (pick < w.weight) {
                gesture = w.gesture;
                break;
            }
            pick -= w.weight;
        }
        // Edit4 is shown only while the testing controls are, which is the precondition for typing
        // an answer.
        const bool testingShown = form.Edit4->isVisible();
        if ((gesture == Gesture::NextButton && !form.Button2->isVisible()) ||
            (gesture == Gesture::TypeAnswer && !testingShown))
            continue;
        Event event{gesture};
        if (gesture == Gesture::Type || gesture == Gesture::Clear) {
            const std::array<QLineEdit*, 4> fields = {form.Edit1, form.Edit2, form.Edit3,
                                                      form.Edit4};
            // Redraws until a shown field comes up, so at least one of the four fields must be
            // visible or this never ends.
            do
                event.field = fields[static_cast<std::size_t>(Below(4))];
            while (!event.field->isVisible());
        }
        return event;
    }
}

QString RandomLearner::RandomText() {
    // 17 draws in 20 type only digits.
    const QString& alphabet = Below(20) < 17 ? Digits : Letters;
    QString text;
    // From one to six characters.
    for (int i = 1 + Below(6); i > 0; --i)
        text += alphabet.at(Below(static_cast<int>(alphabet.size())));
    return text;
}

void RandomLearner::Perform(TForm1& form, const Event& event) {
    switch (event.gesture) {
    case Gesture::MainButton:
        Click(form.Button1);
        break;
    case Gesture::NextButton:
        Click(form.Button2);
        break;
    case Gesture::ChooseLearning:
        ClickRadio(form.RadioButton1);
        break;
    case Gesture::ChooseTesting:
        ClickRadio(form.RadioButton2);
        break;
    case Gesture::SliderKey:
        SliderKey(form.TrackBar1, SliderKeys[static_cast<std::size_t>(Below(SliderKeys.size()))]);
        break;
    case Gesture::SliderDrag:
        DragSliderHandleTo(form.TrackBar1, Below(form.TrackBar1->width()));
        break;
    case Gesture::SliderChannelClick: {
        // In the channel, clear of the handle: a click on the handle is no move, and
        // Qt ignores a click in the pixel or two beside it.
        const QRect handle = SliderHandle(form.TrackBar1);
        // Redraws any x within 3 pixels of the handle. With a handle from 40 to 60, any x from 37
        // to 63 is drawn again, so the slider must be wider than the handle plus these margins.
        int x = 0;
        do
            x = Below(form.TrackBar1->width());
        while (x >= handle.left() - 3 && x <= handle.right() + 3);
        ClickSliderChannel(form.TrackBar1, x);
        break;
    }
    case Gesture::Type:
        if (Below(2) == 0)
            TypeInto(event.field, RandomText());
        else
            TypeText(event.field, RandomText());
        break;
    case Gesture::Clear:
        ClearByKeys(event.field);
        break;
    case Gesture::TypeAnswer:
        // The spelling of the current number, so a check after this gesture can come out green.
        TypeInto(form.Edit4, QString::fromStdU16String(SpellNumber(CurrentNumber)));
        break;
    case Gesture::TimerTick:
        // Runs the timer handler at once instead of waiting for the timer to fire.
        form.Timer1Timer();
        break;
    case Gesture::Resize:
        // Width from 500 to 1399, height from 250 to 899.
        form.resize(500 + Below(900), 250 + Below(650));
        break;
    }
}
