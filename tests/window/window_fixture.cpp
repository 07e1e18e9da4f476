// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include "banner.h"
#include "desktop.h"
#include "random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>

bool WindowActivationSupported() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

FormUnderTest::FormUnderTest(Timer timer, bool show) {
    BannerPos = 0; // a fresh program starts the banner at its beginning
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    form_->FormCreate();
    if (timer == Timer::Stopped)
        form_->Timer1->stop();
    if (show) {
        form_->show();
        // A Wayland compositor decides alone which window gets the focus; there the
        // window is only waited for until it is on the screen.
        if (!WindowActivationSupported()) {
            if (!QTest::qWaitForWindowExposed(form_.get()))
                qWarning("the main window was not exposed");
            return;
        }
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_.get()))
            qWarning("the main window did not become active");
    }
}

FormUnderTest::~FormUnderTest() {
    form_.reset();
    Form1 = nullptr;
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickRadio(QRadioButton* radio) {
    QStyleOptionButton option;
    option.initFrom(radio);
    const QRect indicator =
        radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void TypeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // A key that is not on the test's ASCII keyboard arrives as its text alone, a
        // character outside the BMP as one event with both of its halves.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
}

void TypeInto(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        TypeText(edit, text);
}

void PasteInto(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void ClearByKeys(QLineEdit* edit) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

void SliderKey(QSlider* slider, int key) {
    QTest::keyClick(slider, static_cast<Qt::Key>(key));
}

QRect SliderHandle(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

void ClickSliderChannel(QSlider* slider, int x) {
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier,
                      QPoint(x, SliderHandle(slider).center().y()));
}

void DragSliderHandleTo(QSlider* slider, int x) {
    const QPoint start = SliderHandle(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    // A drag arrives as several moves with the button held; each is a step.
    const QPoint end(x, start.y());
    for (int step = 1; step <= 3; ++step) {
        const QPointF at = QPointF(start) + QPointF(end - start) * step / 3.0;
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, end);
}

ErrorBoxWatcher::ErrorBoxWatcher() {
    connect(&timer_, &QTimer::timeout, this, &ErrorBoxWatcher::Poll);
    timer_.start(0);
}

void ErrorBoxWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        ++Strangers;
        modal->close();
        return;
    }
    // A learner answers a box once the desktop has made it the active window. Clicked
    // before that, as no learner can, the box would take the focus by the click itself
    // (on Windows a box shares its owner's activation until then), and the field that
    // the program readied under it would lose its selection. Where no window is ever
    // made active (a headless compositor has no keyboard to give), the box is answered
    // after a while all the same.
    if (box != waiting_) {
        waiting_ = box;
        waitingSince_.start();
    }
    if (QApplication::activeWindow() != box && waitingSince_.elapsed() < ActivationWaitMs)
        return;
    SeenBox seen;
    seen.Title = box->windowTitle();
    seen.Text = box->text();
    seen.DetailedText = box->detailedText();
    seen.Format = box->textFormat();
    seen.Icon = box->icon();
    seen.ButtonCount = static_cast<int>(box->buttons().size());
    seen.Frame = box->frameGeometry();
    seen.Available = box->screen()->availableGeometry();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    seen.ClosedByItsButton = !box->isVisible();
    if (box->isVisible())
        box->done(QMessageBox::Cancel); // never leave the test hanging in the box's loop
    Boxes.push_back(seen);
}

std::int32_t ReplayNewNumber(int digits, std::int32_t reference) {
    std::uint32_t range = 1;
    for (int i = 0; i < digits; ++i)
        range *= 10;
    std::int32_t drawn = 0;
    do {
        drawn = static_cast<std::int32_t>(Random(range));
    } while (drawn == reference);
    return drawn;
}

QColor BaseColour(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Base);
}

namespace {

QtMessageHandler PreviousHandler = nullptr;
int FilterDepth = 0; // filters may nest; only the outermost installs and restores

void DropSizeHintWarning(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

} // namespace

OffscreenSizeHintWarningFilter::OffscreenSizeHintWarningFilter() {
    if (FilterDepth++ == 0)
        PreviousHandler = qInstallMessageHandler(DropSizeHintWarning);
}

OffscreenSizeHintWarningFilter::~OffscreenSizeHintWarningFilter() {
    if (--FilterDepth == 0)
        qInstallMessageHandler(PreviousHandler);
}

int RunTestObjects(int argc, char** argv, std::vector<std::unique_ptr<QObject>> tests) {
    QApplication app(argc, argv);
    RegisterFonts();
    // A first argument that names a test class runs that class alone, with the rest
    // of the arguments (test functions, options) passed on to it.
    const char* only = argc > 1 ? argv[1] : "";
    const bool oneClass = std::any_of(tests.begin(), tests.end(), [only](const auto& t) {
        return qstrcmp(t->metaObject()->className(), only) == 0;
    });
    int failed = 0;
    for (const auto& test : tests) {
        if (!oneClass)
            failed |= QTest::qExec(test.get(), argc, argv);
        else if (qstrcmp(test->metaObject()->className(), only) == 0) {
            argv[1] = argv[0];
            failed |= QTest::qExec(test.get(), argc - 1, argv + 1);
        }
    }
    return failed;
}
