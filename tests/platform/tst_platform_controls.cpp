// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the platform layer, driven by real mouse, key and wheel events: colour
// values, the edit field's background, the radio pair's Click and the slider's Change.
#include "colors.h"
#include "edit.h"
#include "pixels.h"
#include "radiobutton.h"
#include "sliderhandle.h"
#include "trackbar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

namespace {

// Application colours that differ from one another and from every plain colour in the
// tables, so a system colour taken from the wrong role cannot pass by coincidence.
const QColor ButtonColour(201, 202, 203);
const QColor WindowTextColour(11, 22, 33);
// clWindow maps to the Base role, not the Window role, so Base and Window get different values
// here to make a mix-up show.
const QColor BaseColour(250, 240, 230);
const QColor WindowColour(180, 190, 200);

// A window that is not activated only raises a warning. The pixel checks then rely on
// qWaitForWindowExposed or QTRY rather than on activation.
std::unique_ptr<QWidget> ShownWindow(QSize size) {
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the test window was not activated");
    return window;
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void colourValues_data();
    void colourValues();

    void editShowsColour_data();
    void editShowsColour();
    void editStartsInWindowColour();
    void editRefreshPaintsAtOnce();

    void radioPair_data();
    void radioPair();

    void trackBarLearnerMoves_data();
    void trackBarLearnerMoves();
    void trackBarDrag();
    void trackBarFromCode_data();
    void trackBarFromCode();
};

void TestControls::initTestCase() {
    // The controls are written against Qt's default style; set it by name so that a style
    // chosen from the environment cannot change what the pixels mean.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, ButtonColour);
    palette.setColor(QPalette::WindowText, WindowTextColour);
    palette.setColor(QPalette::Base, BaseColour);
    palette.setColor(QPalette::Window, WindowColour);
    QApplication::setPalette(palette);
}

// ---------------------------------------------------------------- colour values

void TestControls::colourValues_data() {
    QTest::addColumn<TColor>("value");
    QTest::addColumn<QColor>("colour");
    // A TColor keeps red in its lowest byte: 0x123456 gives red 0x56, green 0x34 and blue 0x12,
    // and 0x80 alone is red 128.
    QTest::newRow("verdict green") << TColor{0x7DFF7D} << QColor(125, 255, 125);
    QTest::newRow("clRed") << clRed << QColor(255, 0, 0);
    QTest::newRow("clBlack") << clBlack << QColor(0, 0, 0);
    QTest::newRow("blue byte") << TColor{0xFF0000} << QColor(0, 0, 255);
    QTest::newRow("green byte") << TColor{0x00FF00} << QColor(0, 255, 0);
    QTest::newRow("byte order") << TColor{0x123456} << QColor(0x56, 0x34, 0x12);
    QTest::newRow("shade of red") << TColor{0x80} << QColor(128, 0, 0);
    QTest::newRow("white") << TColor{0xFFFFFF} << QColor(255, 255, 255);
    // The system colours resolve through the application palette: clBtnFace to Button,
    // clWindowText to WindowText, clWindow to Base.
    QTest::newRow("clBtnFace") << clBtnFace << ButtonColour;
    QTest::newRow("clWindowText") << clWindowText << WindowTextColour;
    QTest::newRow("clWindow") << clWindow << BaseColour;
}

void TestControls::colourValues() {
    QFETCH(TColor, value);
    QFETCH(QColor, colour);
    QCOMPARE(ToQColor(value), colour);
    // Every value converts to a fully opaque colour.
    QCOMPARE(ToQColor(value).alpha(), 255);
}

// ---------------------------------------------------------------- edit field

void TestControls::editShowsColour_data() { colourValues_data(); }

// The pixel read is inside the field's frame, to the right of where any text would be.
void TestControls::editShowsColour() {
    QFETCH(TColor, value);
    QFETCH(QColor, colour);
    auto window = ShownWindow({240, 60});
    auto* edit = new TEdit(window.get());
    edit->setGeometry(10, 10, 200, 27);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    edit->SetColor(value);
    QCOMPARE(edit->Color(), value);
    const QPoint inside(edit->width() - 12, edit->height() / 2);
    QCOMPARE(Rendered(*edit).pixelColor(inside), colour);
    // The on-screen pixel is only there after the paint is flushed, so QTRY polls for it. mapTo
    // gives the point in window coordinates, because OnScreen grabs the whole window.
    QTRY_COMPARE(OnScreen(*window).pixelColor(edit->mapTo(window.get(), inside)), colour);
}

void TestControls::editStartsInWindowColour() {
    auto window = ShownWindow({240, 60});
    auto* edit = new TEdit(window.get());
    edit->setGeometry(10, 10, 200, 27);
    // The edit is never shown, but grab renders it anyway; a new field starts as clWindow and
    // paints the Base colour.
    QCOMPARE(edit->Color(), clWindow);
    QCOMPARE(Rendered(*edit).pixelColor(edit->width() - 12, edit->height() / 2), BaseColour);
}

// Refresh paints before the event loop turns: the new colour is on screen with no events
// processed in between.
void TestControls::editRefreshPaintsAtOnce() {
    auto window = ShownWindow({240, 60});
    auto* edit = new TEdit(window.get());
    edit->setGeometry(10, 10, 200, 27);
    edit->show();
    // At y 13 the point is near the middle of the 27-pixel-high field.
    const QPoint inside = edit->mapTo(window.get(), QPoint(edit->width() - 12, 13));
    // Waits until the first paint has reached the screen, so the red read below can only come from
    // Refresh.
    QTRY_COMPARE(OnScreen(*window).pixelColor(inside), BaseColour);
    edit->SetColor(clRed);
    edit->Refresh();
    // No QTRY and no event processing here: the red must already be on screen when Refresh
    // returns.
    QCOMPARE(OnScreen(*window).pixelColor(inside), QColor(255, 0, 0));
}

// ---------------------------------------------------------------- radio buttons

enum class RadioAction {
    CodeFirst,
    CodeSecond,
    ClickFirst,
    ClickSecond,
    SpaceFirst,
    SpaceSecond,
    DownFromFirst
};
Q_DECLARE_METATYPE(RadioAction)

namespace {

// Two auto-exclusive siblings as the main window has them, with a record of their Click
// events and of Qt's own `clicked`.
struct RadioPair {
    // Members are built in declaration order, so Window exists before the buttons are parented to
    // it. They are destroyed in reverse, so the spies go before the window deletes the buttons.
    std::unique_ptr<QWidget> Window = ShownWindow({200, 80});
    TRadioButton* Button[2] = {new TRadioButton(Window.get()), new TRadioButton(Window.get())};
    std::unique_ptr<QSignalSpy> Clicks[2];
    std::unique_ptr<QSignalSpy> QtClicks[2];
    // Whether the other button was still checked when a Click came.
    bool OtherCheckedAtClick[2] = {false, false};

    RadioPair() {
        Button[0]->setText(QStringLiteral("Učení"));
        Button[1]->setText(QStringLiteral("Zkoušení"));
        for (int i : {0, 1}) {
            Button[i]->setGeometry(QRect(QPoint(20, 10 + 30 * i), Button[i]->sizeHint()));
            Button[i]->show();
            Clicks[i] = std::make_unique<QSignalSpy>(Button[i], &TRadioButton::Click);
            QtClicks[i] = std::make_unique<QSignalSpy>(Button[i], &QAbstractButton::clicked);
            // Window is the connection's context, so the lambda is disconnected once the window is
            // destroyed.
            QObject::connect(Button[i], &TRadioButton::Click, Window.get(),
                             [this, i] { OtherCheckedAtClick[i] = Button[1 - i]->isChecked(); });
        }
    }

    void Act(RadioAction action) {
        switch (action) {
        case RadioAction::CodeFirst:
            Button[0]->setChecked(true);
            break;
        case RadioAction::CodeSecond:
            Button[1]->setChecked(true);
            break;
        case RadioAction::ClickFirst:
            QTest::mouseClick(Button[0], Qt::LeftButton);
            break;
        case RadioAction::ClickSecond:
            QTest::mouseClick(Button[1], Qt::LeftButton);
            break;
        case RadioAction::SpaceFirst:
            Press(0, Qt::Key_Space);
            break;
        case RadioAction::SpaceSecond:
            Press(1, Qt::Key_Space);
            break;
        case RadioAction::DownFromFirst:
            Press(0, Qt::Key_Down);
            break;
        }
    }

    // Focus is set first, because the arrow keys move the check only from the focused button.
    void Press(int i, Qt::Key key) {
        Button[i]->setFocus();
        QTest::keyClick(Button[i], key);
    }
};

} // namespace

void TestControls::radioPair_data() {
    QTest::addColumn<int>("initial"); // -1: neither checked
    QTest::addColumn<RadioAction>("action");
    QTest::addColumn<int>("clicksFirst");
    QTest::addColumn<int>("clicksSecond");
    QTest::addColumn<int>("checkedAfter");
    QTest::addColumn<bool>("qtClickedFires"); // Qt's `clicked` is raised on the acted button
    using A = RadioAction;
    // Click is raised exactly when a button becomes checked, whatever the cause. Checking the
    // button that is already checked raises none; checking the first back from the second raises
    // one on the first.
    QTest::newRow("code checks the unchecked one") << 0 << A::CodeSecond << 0 << 1 << 1 << false;
    QTest::newRow("code checks the checked one") << 0 << A::CodeFirst << 0 << 0 << 0 << false;
    QTest::newRow("code checks with neither checked") << -1 << A::CodeFirst << 1 << 0 << 0 << false;
    QTest::newRow("code checks the first back") << 1 << A::CodeFirst << 1 << 0 << 0 << false;
    // Qt's clicked comes from mouse clicks and Space, even on a checked button (no Click there),
    // but not from code or from the arrow key.
    QTest::newRow("click on the unchecked one") << 0 << A::ClickSecond << 0 << 1 << 1 << true;
    QTest::newRow("click on the checked one") << 0 << A::ClickFirst << 0 << 0 << 0 << true;
    QTest::newRow("click on the checked second") << 1 << A::ClickSecond << 0 << 0 << 1 << true;
    QTest::newRow("click with neither checked") << -1 << A::ClickFirst << 1 << 0 << 0 << true;
    QTest::newRow("space on the checked one") << 0 << A::SpaceFirst << 0 << 0 << 0 << true;
    QTest::newRow("space on the unchecked one") << 0 << A::SpaceSecond << 0 << 1 << 1 << true;
    QTest::newRow("arrow key moves the check") << 0 << A::DownFromFirst << 0 << 1 << 1 << false;
}

void TestControls::radioPair() {
    QFETCH(int, initial);
    QFETCH(RadioAction, action);
    QFETCH(int, clicksFirst);
    QFETCH(int, clicksSecond);
    QFETCH(int, checkedAfter);
    QFETCH(bool, qtClickedFires);
    RadioPair pair;
    if (initial >= 0)
        pair.Button[initial]->setChecked(true);
    // The spies are cleared so that a Click raised by the initial setChecked is not counted.
    for (int i : {0, 1}) {
        pair.Clicks[i]->clear();
        pair.QtClicks[i]->clear();
    }

    pair.Act(action);

    QCOMPARE(pair.Clicks[0]->count(), clicksFirst);
    QCOMPARE(pair.Clicks[1]->count(), clicksSecond);
    QCOMPARE(pair.Button[checkedAfter]->isChecked(), true);
    QCOMPARE(pair.Button[1 - checkedAfter]->isChecked(), false);
    // The sibling is unchecked before the Click comes, and never raises one itself.
    QCOMPARE(pair.OtherCheckedAtClick[checkedAfter], false);
    if (qtClickedFires) {
        // Only Click and Space rows expect Qt's clicked, and for those, the first-button actions
        // map to 0 and all the others to 1.
        const int acted =
            action == RadioAction::ClickFirst || action == RadioAction::SpaceFirst ? 0 : 1;
        QCOMPARE(pair.QtClicks[acted]->count(), 1);
    }
}

// ---------------------------------------------------------------- slider

enum class SliderAction { Key, WheelUp, WheelDown, ClickAt };
Q_DECLARE_METATYPE(SliderAction)

namespace {

// A slider as the main window has it (1..7, 121 by 33 pixels), with every Change recorded
// by the position the slider holds at that moment.
struct Slider {
    std::unique_ptr<QWidget> Window = ShownWindow({160, 60});
    TTrackBar* Bar = new TTrackBar(Window.get());
    QList<int> Changes;

    // The Change handler is connected after setValue, so the start position is not recorded.
    explicit Slider(int position) {
        Bar->setGeometry(8, 10, 121, 33);
        Bar->setRange(1, 7);
        Bar->setValue(position);
        Bar->show();
        // Focus is needed for the key rows in trackBarLearnerMoves.
        Bar->setFocus();
        QObject::connect(Bar, &TTrackBar::Change, Window.get(),
                         [this] { Changes << Bar->Position(); });
    }

    // The centre of the handle as it would stand at `position`.
    QPoint HandleAt(int position) const { return SliderHandle::At(*Bar, position); }

    // Sends a wheel event straight to the slider, synchronously. A delta of 120 is one standard
    // wheel notch in Qt's angle units.
    void Wheel(int delta) {
        const QPointF at = Bar->rect().center();
        // The position is the slider's centre, and the vertical angle delta is the one that moves
        // it.
        QWheelEvent wheel(at, Bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Bar, &wheel);
    }
};

} // namespace

void TestControls::trackBarLearnerMoves_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<SliderAction>("action");
    QTest::addColumn<int>("argument"); // the key, or the position whose handle place is clicked
    QTest::addColumn<int>("after");
    using A = SliderAction;
    QTest::newRow("Right") << 1 << A::Key << int(Qt::Key_Right) << 2;
    QTest::newRow("Right at the maximum") << 7 << A::Key << int(Qt::Key_Right) << 7;
    QTest::newRow("Left") << 4 << A::Key << int(Qt::Key_Left) << 3;
    QTest::newRow("Left at the minimum") << 1 << A::Key << int(Qt::Key_Left) << 1;
    // In this slider, PageUp moves a single position, 3 to 4, and the wheel moves one position per
    // notch.
    QTest::newRow("PageUp") << 3 << A::Key << int(Qt::Key_PageUp) << 4;
    QTest::newRow("PageDown at the minimum") << 1 << A::Key << int(Qt::Key_PageDown) << 1;
    QTest::newRow("Home") << 5 << A::Key << int(Qt::Key_Home) << 1;
    QTest::newRow("Home at the minimum") << 1 << A::Key << int(Qt::Key_Home) << 1;
    QTest::newRow("End") << 5 << A::Key << int(Qt::Key_End) << 7;
    QTest::newRow("End at the maximum") << 7 << A::Key << int(Qt::Key_End) << 7;
    QTest::newRow("wheel up") << 3 << A::WheelUp << 0 << 4;
    QTest::newRow("wheel down") << 3 << A::WheelDown << 0 << 2;
    QTest::newRow("wheel past the end") << 7 << A::WheelUp << 0 << 7;
    QTest::newRow("wheel past the start") << 1 << A::WheelDown << 0 << 1;
    // A click in the channel moves one position towards the click: from 1 towards the handle place
    // of 7 gives 2, and from 7 towards 1 gives 6.
    QTest::newRow("channel right of the handle") << 1 << A::ClickAt << 7 << 2;
    QTest::newRow("channel left of the handle") << 7 << A::ClickAt << 1 << 6;
}

// Each move raises Change exactly once, with the new position already in place.
void TestControls::trackBarLearnerMoves() {
    QFETCH(int, start);
    QFETCH(SliderAction, action);
    QFETCH(int, argument);
    QFETCH(int, after);
    Slider slider(start);
    switch (action) {
    case SliderAction::Key:
        QTest::keyClick(slider.Bar, Qt::Key(argument));
        break;
    case SliderAction::WheelUp:
        slider.Wheel(120);
        break;
    case SliderAction::WheelDown:
        slider.Wheel(-120);
        break;
    case SliderAction::ClickAt:
        QTest::mouseClick(slider.Bar, Qt::LeftButton, {}, slider.HandleAt(argument));
        break;
    }
    // Exactly one Change, carrying the final position: moves stopped at an end also raise one,
    // with the position unchanged.
    QCOMPARE(slider.Changes, QList<int>{after});
    QCOMPARE(slider.Bar->Position(), after);
    QCOMPARE(slider.Bar->value(), after);
}

// Every drag step raises Change with the position it reached, also a step that leaves the
// position as it was (within one position, or on past an end); letting go raises nothing.
void TestControls::trackBarDrag() {
    Slider slider(2);
    // The press is on the handle itself, so the moves below drag it rather than paging.
    QTest::mousePress(slider.Bar, Qt::LeftButton, {}, slider.HandleAt(2));
    QVERIFY(slider.Bar->isSliderDown());
    const QPoint steps[] = {slider.HandleAt(3),
                            slider.HandleAt(4),
                            slider.HandleAt(4) + QPoint(2, 0),
                            slider.HandleAt(7),
                            slider.HandleAt(7) + QPoint(40, 0),
                            slider.HandleAt(5)};
    for (const QPoint& step : steps)
        QTest::mouseMove(slider.Bar, step);
    QTest::mouseRelease(slider.Bar, Qt::LeftButton, {}, slider.HandleAt(5));
    // The list matches the steps one for one: 4 is repeated for the 2-pixel move within position
    // 4, and 7 for the move 40 pixels past the end.
    QCOMPARE(slider.Changes, (QList<int>{3, 4, 4, 7, 7, 5}));
    QCOMPARE(slider.Bar->value(), 5);
    QVERIFY(!slider.Bar->isSliderDown());
}

void TestControls::trackBarFromCode_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QList<int>>("changes");
    QTest::newRow("SetMin(1) at 0") << 0 << 99 << 0 << "SetMin" << 1 << QList<int>{1};
    QTest::newRow("SetMin below the position") << 0 << 99 << 5 << "SetMin" << 3 << QList<int>{};
    QTest::newRow("SetMin to the position") << 0 << 99 << 5 << "SetMin" << 5 << QList<int>{};
    // SetMin(10) above the maximum 7 moves the position to 10, giving one Change with 10.
    QTest::newRow("SetMin above the maximum") << 1 << 7 << 3 << "SetMin" << 10 << QList<int>{10};
    QTest::newRow("SetMax below the position") << 0 << 99 << 50 << "SetMax" << 7 << QList<int>{7};
    QTest::newRow("SetMax above the position") << 1 << 7 << 3 << "SetMax" << 10 << QList<int>{};
    QTest::newRow("SetMax to the position") << 1 << 7 << 3 << "SetMax" << 3 << QList<int>{};
    QTest::newRow("SetPosition to the same") << 1 << 7 << 3 << "SetPosition" << 3 << QList<int>{};
    QTest::newRow("SetPosition elsewhere") << 1 << 7 << 3 << "SetPosition" << 5 << QList<int>{5};
    // SetPosition(9) with the maximum 7 is clamped to 7: one Change with 7 when starting from 3,
    // none when already at 7.
    QTest::newRow("SetPosition past the end") << 1 << 7 << 3 << "SetPosition" << 9 << QList<int>{7};
    QTest::newRow("SetPosition past the end, at the end")
        << 1 << 7 << 7 << "SetPosition" << 9 << QList<int>{};
}

void TestControls::trackBarFromCode() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(QString, call);
    QFETCH(int, argument);
    QFETCH(QList<int>, changes);
    // The slider is built at 1 and then given the row's range and position. Changes is cleared
    // afterwards, so only the tested call is counted.
    Slider slider(1);
    slider.Bar->setRange(min, max);
    slider.Bar->setValue(position);
    slider.Changes.clear();
    // The call to test is picked by its name in the data table.
    if (call == u"SetMin")
        slider.Bar->SetMin(argument);
    else if (call == u"SetMax")
        slider.Bar->SetMax(argument);
    else
        slider.Bar->SetPosition(argument);
    QCOMPARE(slider.Changes, changes);
}

// QTEST_MAIN gives a full widget application, which the styled, shown controls need.
QTEST_MAIN(TestControls)
#include "tst_platform_controls.moc"
