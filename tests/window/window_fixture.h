// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the behaviour tests of the window, the practice and the soak share: a fresh
// main window as the program starts it, the learner's gestures on its controls, and
// a watcher that reads and closes every error box a handler opens.

#include "form1.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QRadioButton;
class QSlider;

// Whether the platform lets a program activate its window (Wayland does not).
bool WindowActivationSupported();

// A main window built and started as the program entry does it (Form1 set before
// FormCreate runs), shown and active, with the program-wide banner position back at
// its start value. Form1 is cleared again when the window goes.
class FormUnderTest {
public:
    enum class Timer { Running, Stopped };
    explicit FormUnderTest(Timer timer = Timer::Stopped, bool show = true);
    ~FormUnderTest();
    FormUnderTest(const FormUnderTest&) = delete;
    FormUnderTest& operator=(const FormUnderTest&) = delete;

    TForm1* operator->() const { return form_.get(); }
    TForm1& operator*() const { return *form_; }
    TForm1* get() const { return form_.get(); }

private:
    std::unique_ptr<TForm1> form_;
};

// The learner's gestures. Each goes through the real widget events.
void Click(QAbstractButton* button);
void ClickRadio(QRadioButton* radio); // on the round indicator, where a click always lands
void TypeText(QWidget* widget, const QString& text);  // key by key, any characters
void TypeInto(QLineEdit* edit, const QString& text);  // select all, then type over it
void PasteInto(QLineEdit* edit, const QString& text); // select all, then Ctrl+V
void ClearByKeys(QLineEdit* edit);                    // select all, then Backspace
void SliderKey(QSlider* slider, int key);
void DragSliderHandleTo(QSlider* slider, int x); // press on the handle, move to x, release
void ClickSliderChannel(QSlider* slider, int x); // at the height of the handle
QRect SliderHandle(QSlider* slider);             // where the handle is drawn

// The offscreen platform warns each time a dialog hands on its size hints, which it
// cannot do; an error box does that each time it shows. While an object of this class
// lives, that one warning is dropped and every other message goes on as before.
class OffscreenSizeHintWarningFilter {
public:
    OffscreenSizeHintWarningFilter();
    ~OffscreenSizeHintWarningFilter();
    OffscreenSizeHintWarningFilter(const OffscreenSizeHintWarningFilter&) = delete;
    OffscreenSizeHintWarningFilter& operator=(const OffscreenSizeHintWarningFilter&) = delete;
};

// One error box as the learner saw it.
struct SeenBox {
    QString Title;
    QString Text;
    QString DetailedText;
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int ButtonCount = 0;
    QRect Frame;
    QRect Available; // the available geometry of the screen it is on
    bool ClosedByItsButton = false;
};

// A box opened by a handler blocks in its own event loop, so it can only be closed
// from a timer that fires inside that loop. While the watcher lives it looks for a
// modal message box on every turn of any event loop, records it and clicks its OK
// button.
class ErrorBoxWatcher : public QObject {
    Q_OBJECT
public:
    ErrorBoxWatcher();
    std::vector<SeenBox> Boxes;
    // Anything modal that was not a message box, which the watcher could not close.
    int Strangers = 0;

private:
    void Poll();
    static constexpr int ActivationWaitMs = 2000;
    OffscreenSizeHintWarningFilter quiet_; // each box that shows sets that warning off
    QTimer timer_;
    QPointer<QWidget> waiting_; // the box waiting to become the active window
    QElapsedTimer waitingSince_;
};

// Replays the draws of NewNumber on the program's generator: numbers below 10^digits
// until one differs from `reference`.
std::int32_t ReplayNewNumber(int digits, std::int32_t reference);

// The colour a field shows behind its text.
QColor BaseColour(const QLineEdit* edit);

// Runs several test objects in one executable, on one application object with the
// program's fonts registered as the program entry registers them. Returns non-zero
// when any of them failed. "<executable> <TestClass> [functions] [options]" runs one.
int RunTestObjects(int argc, char** argv, std::vector<std::unique_ptr<QObject>> tests);
