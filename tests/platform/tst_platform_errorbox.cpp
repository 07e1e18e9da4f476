// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box and the guard around every event handler: what the box shows, that it fits
// the screen and closes whatever the message, and that a handler's exception ends only that
// handler and leaves the control it came from ready for the next event.
#include "application.h"
#include "exception.h"
#include "sliderhandle.h"
#include "trackbar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

enum class CloseBy { Button, Escape, Enter };
Q_DECLARE_METATYPE(CloseBy)

namespace {

// What one error box showed while it was open.
struct SeenBox {
    QString Text;
    QString DetailedText;
    QString Title;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    int ButtonCount = 0;
    Qt::TextFormat Format = Qt::AutoText;
    bool LabelShowsMarkupLiterally = false;
    bool FitsScreen = false;
    bool ClosedAsAsked = false;
    QWidget* Parent = nullptr;
    QWindow* TransientParent = nullptr;
};

// Watches for modal message boxes while a test runs. Each box is read as soon as it is the
// active modal widget and closed the chosen way after `holdMs`. A box that does not close
// that way is closed anyway, so that a fault fails the test instead of hanging it.
class BoxWatcher : public QObject {
public:
    explicit BoxWatcher(CloseBy how = CloseBy::Button, int holdMs = 0) : how_(how), hold_(holdMs) {
        connect(&poll_, &QTimer::timeout, this, &BoxWatcher::Poll);
        poll_.start(10);
    }

    QList<SeenBox> Boxes;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == current_)
            return;
        // A box is read and closed once it is on the screen: under a Wayland compositor,
        // Qt 6.4 can lose its connection when a window is closed while its first frame is
        // still being handed over, which no learner is quick enough to do.
        if (!box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        current_ = box;
        Boxes << Read(*box);
        const int index = int(Boxes.size()) - 1;
        QTimer::singleShot(hold_, box, [this, box, index] { Close(*box, index); });
    }

    static SeenBox Read(QMessageBox& box) {
        SeenBox seen;
        seen.Text = box.text();
        seen.DetailedText = box.detailedText();
        seen.Title = box.windowTitle();
        seen.Icon = box.icon();
        seen.Buttons = box.standardButtons();
        seen.ButtonCount = int(box.buttons().size());
        seen.Format = box.textFormat();
        seen.FitsScreen = box.screen()->availableGeometry().contains(box.frameGeometry());
        seen.Parent = box.parentWidget();
        seen.TransientParent = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            // Shown as markup, "<b>x</b>" would take the width of one bold "x".
            int literal = 0;
            for (const QString& line : label->text().split(u'\n'))
                literal = std::max(literal, QFontMetrics(label->font()).horizontalAdvance(line));
            seen.LabelShowsMarkupLiterally =
                label->textFormat() == Qt::PlainText && label->sizeHint().width() >= literal;
        }
        return seen;
    }

    void Close(QMessageBox& box, int index) {
        switch (how_) {
        case CloseBy::Button:
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
            break;
        case CloseBy::Escape:
            QTest::keyClick(&box, Qt::Key_Escape);
            break;
        case CloseBy::Enter:
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
            break;
        }
        Boxes[index].ClosedAsAsked = !box.isVisible();
        if (box.isVisible())
            box.done(QMessageBox::Ok);
    }

    CloseBy how_;
    int hold_;
    QTimer poll_;
    QPointer<QMessageBox> current_;
};

std::unique_ptr<QWidget> ShownWindow() {
    auto window = std::make_unique<QWidget>();
    window->resize(300, 120);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the test window was not activated");
    return window;
}

// The details are a text document, which reads a no-break space back as a blank and
// every kind of line break as "\n"; the learner sees the same text.
QString AsDocumentReadsBack(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    }
    return text;
}

QString Repeated(const QString& piece, qsizetype length) {
    QString text;
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

// Where the box broke or cut the message: the positions in it before which an invisible
// break (U+200B) was added, and the end of the part shown. Empty when the shown text is
// not the message, or its beginning followed by "…", with such breaks added.
std::optional<QList<qsizetype>> BreaksAndCut(QString shown, const QString& message) {
    const bool cut = shown.endsWith(QChar(0x2026)) && !message.endsWith(QChar(0x2026));
    if (cut)
        shown.chop(1);
    QList<qsizetype> positions;
    qsizetype m = 0;
    for (QChar c : shown) {
        if (m < message.size() && c == message.at(m))
            ++m;
        else if (c == QChar(0x200B))
            positions.append(m);
        else
            return std::nullopt;
    }
    if (cut == (m == message.size()))
        return std::nullopt;
    positions.append(m);
    return positions;
}

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void boxShowsMessage_data();
    void boxShowsMessage();
    void longMessageFitsAndCloses_data();
    void longMessageFitsAndCloses();
    void breaksFallBetweenCharacters_data();
    void breaksFallBetweenCharacters();
    void boxBelongsToTheWindowAndGivesTheFocusBack_data();
    void boxBelongsToTheWindowAndGivesTheFocusBack();
    void handlerErrorEndsHandlerOnly_data();
    void handlerErrorEndsHandlerOnly();
    void sliderDragEndsWithBox();
    void sliderChannelClickRaisesOneBox();
};

void TestErrorBox::boxShowsMessage_data() {
    QTest::addColumn<QString>("message");
    QTest::newRow("plain") << "abc";
    QTest::newRow("conversion error") << "''x'' is not a valid integer value";
    QTest::newRow("ends with !") << "Chyba!";
    QTest::newRow("Czech") << QStringLiteral("Číslo nelze převést");
    QTest::newRow("empty") << "";
    QTest::newRow("bold markup") << "<b>x</b>";
    QTest::newRow("image markup") << "<img src=x>";
    QTest::newRow("entity and markup") << "a &amp; <i>b</i>";
    QTest::newRow("fifteen lines") << Repeated(QStringLiteral("řádek\n"), 6 * 15 - 1);
}

void TestErrorBox::boxShowsMessage() {
    QFETCH(QString, message);
    BoxWatcher watcher;
    ShowException(message);
    QCOMPARE(watcher.Boxes.size(), 1);
    const SeenBox& box = watcher.Boxes.front();
    QCOMPARE(box.Text, ErrorBoxText(message));
    QCOMPARE(box.Title, ApplicationTitle());
    QCOMPARE(box.Title, QStringLiteral("tst_platform_errorbox"));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.ButtonCount, 1);
    QCOMPARE(box.Format, Qt::PlainText);
    QVERIFY(box.LabelShowsMarkupLiterally);
    QVERIFY(box.FitsScreen);
    QVERIFY(box.ClosedAsAsked);
}

void TestErrorBox::longMessageFitsAndCloses_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<CloseBy>("closeBy");
    const QString words = Repeated(QStringLiteral("slovo "), 32767);
    const QString run = Repeated(QStringLiteral("x"), 32767);
    const QString digits = QStringLiteral("''") + Repeated(QStringLiteral("1234567890"), 3000) +
                           QStringLiteral("'' is not a valid integer value");
    const QString czech = Repeated(QStringLiteral("žluťoučký"), 5000);
    const QString lines = Repeated(QStringLiteral("řádek\n"), 32767);
    const QString glued = Repeated(QStringLiteral("slovo\u00A0"), 32767);
    const QString wide = Repeated(QStringLiteral("\u6570W"), 32767);
    const QString loneSurrogates(32767, QChar(0xDDDD)); // each drawn as a wide box
    for (const auto& [name, how] :
         {std::pair{"button", CloseBy::Button}, std::pair{"Escape", CloseBy::Escape},
          std::pair{"Enter", CloseBy::Enter}}) {
        QTest::addRow("32767 with blanks, %s", name) << words << how;
        QTest::addRow("32767 without blanks, %s", name) << run << how;
        QTest::addRow("long conversion error, %s", name) << digits << how;
        QTest::addRow("Czech without blanks, %s", name) << czech << how;
        QTest::addRow("32767 in short lines, %s", name) << lines << how;
        QTest::addRow("32767 joined by no-break spaces, %s", name) << glued << how;
        QTest::addRow("32767 wide characters without blanks, %s", name) << wide << how;
        QTest::addRow("32767 lone surrogates, %s", name) << loneSurrogates << how;
    }
}

// The whole message stays within reach of the learner, in the box or under its details.
void TestErrorBox::longMessageFitsAndCloses() {
    QFETCH(QString, message);
    QFETCH(CloseBy, closeBy);
    BoxWatcher watcher(closeBy);
    ShowException(message);
    QCOMPARE(watcher.Boxes.size(), 1);
    const SeenBox& box = watcher.Boxes.front();
    QVERIFY(box.FitsScreen);
    QVERIFY(box.ClosedAsAsked);
    QCOMPARE(box.Format, Qt::PlainText);
    QString shown = box.Text;
    shown.remove(QChar(0x200B));
    QVERIFY(shown == ErrorBoxText(message) ||
            AsDocumentReadsBack(box.DetailedText) == AsDocumentReadsBack(ErrorBoxText(message)));
}

// A run without blanks is broken so that it wraps, and a long message is cut; neither may
// fall inside a character as the learner sees it: a surrogate pair, a letter with its marks,
// an emoji sequence or a flag.
void TestErrorBox::breaksFallBetweenCharacters_data() {
    QTest::addColumn<QString>("message");
    const auto fromUcs4 = [](std::initializer_list<char32_t> codePoints) {
        return QString::fromUcs4(codePoints.begin(), qsizetype(codePoints.size()));
    };
    // The leading letters put the cut after 600 characters inside a character.
    QTest::newRow("letters with two marks")
        << QStringLiteral("a") + Repeated(QStringLiteral("e\u0301\u0302"), 3000);
    QTest::newRow("a pile of marks")
        << QStringLiteral("Z") + QString(300, QChar(0x0336)) + Repeated(QStringLiteral("abc"), 900);
    QTest::newRow("emoji families")
        << QStringLiteral("ab") +
               Repeated(fromUcs4({0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467}), 8 * 200);
    QTest::newRow("flags") << QStringLiteral("a") + Repeated(fromUcs4({0x1F1E8, 0x1F1FF}), 4 * 300);
    QTest::newRow("letters outside the BMP")
        << QStringLiteral("a") + Repeated(fromUcs4({0x1D400}), 2 * 500);
    QTest::newRow("short") << Repeated(QStringLiteral("e\u0301"), 2 * 200);
}

void TestErrorBox::breaksFallBetweenCharacters() {
    QFETCH(QString, message);
    BoxWatcher watcher;
    ShowException(message);
    QCOMPARE(watcher.Boxes.size(), 1);
    const SeenBox& box = watcher.Boxes.front();
    QVERIFY(box.FitsScreen);
    const QString text = ErrorBoxText(message);
    const auto positions = BreaksAndCut(box.Text, text);
    QVERIFY2(positions, "the box shows a text other than the message");
    QVERIFY(positions->size() > 1); // each row is long enough to need a break
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at : *positions) {
        clusters.setPosition(at);
        QVERIFY2(clusters.isAtBoundary(), qPrintable(QStringLiteral("at %1").arg(at)));
    }
}

// The box is a transient child of the window whose handler failed, so that window managers
// and compositors place it over that window, also when the window is not the active one
// (a Wayland compositor may not have given it the focus at all). Once it closes, the
// keyboard is back where the learner left it, at once.
void TestErrorBox::boxBelongsToTheWindowAndGivesTheFocusBack_data() {
    QTest::addColumn<bool>("active");
    QTest::newRow("window active") << true;
    QTest::newRow("no window active") << false;
}

void TestErrorBox::boxBelongsToTheWindowAndGivesTheFocusBack() {
    QFETCH(bool, active);
    auto window = ShownWindow();
    auto* edit = new QLineEdit(window.get());
    edit->show();
    edit->setFocus();
    if (!active) {
        // Another window takes the focus and goes, leaving none of ours active.
        auto other = ShownWindow();
        other->activateWindow();
        QTRY_VERIFY(!window->isActiveWindow());
        other.reset();
        QTRY_COMPARE(QApplication::activeWindow(), nullptr);
    }

    BoxWatcher watcher;
    ShowException(QStringLiteral("chyba"));
    QCOMPARE(watcher.Boxes.size(), 1);
    QCOMPARE(watcher.Boxes.front().Parent, window.get());
    QCOMPARE(watcher.Boxes.front().TransientParent, window->windowHandle());
    // The focus goes back to where the box took it from; a window that did not have it
    // does not take it. A Wayland compositor hands out the keyboard only to a seat's
    // windows; without one (a headless compositor) no window ever has it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Windows itself makes a box it shows the active window, and, when the box closes,
    // the window that owns it: there, the window has the focus back either way.
    const bool focusBack = active || QGuiApplication::platformName() == QLatin1String("windows");
    QTRY_COMPARE(QApplication::activeWindow(), focusBack ? window.get() : nullptr);
    QCOMPARE(QApplication::focusWidget(), focusBack ? edit : nullptr);
}

// ---------------------------------------------------------------- handlers

enum class Thrown { Nothing, ConvertError, RuntimeError, NotAnException };
Q_DECLARE_METATYPE(Thrown)

void TestErrorBox::handlerErrorEndsHandlerOnly_data() {
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QString>("text"); // the box's text; empty when no box is expected
    QTest::newRow("EConvertError") << Thrown::ConvertError << "''x'' is not a valid integer value.";
    QTest::newRow("std::runtime_error") << Thrown::RuntimeError << QStringLiteral("chyba č. 5.");
    QTest::newRow("not an exception class") << Thrown::NotAnException << "";
    QTest::newRow("no error") << Thrown::Nothing << "";
}

void TestErrorBox::handlerErrorEndsHandlerOnly() {
    QFETCH(Thrown, thrown);
    QFETCH(QString, text);
    auto window = ShownWindow();
    auto* button = new QPushButton(QStringLiteral("Další číslo"), window.get());
    button->setGeometry(10, 10, 160, 40);
    button->show();
    int calls = 0;
    bool before = false;
    bool after = false;
    Bind(button, &QPushButton::clicked, window.get(), [&] {
        ++calls;
        before = true;
        switch (thrown) {
        case Thrown::ConvertError:
            throw EConvertError(QStringLiteral("''x'' is not a valid integer value"));
        case Thrown::RuntimeError:
            throw std::runtime_error("chyba č. 5");
        case Thrown::NotAnException:
            throw 42;
        case Thrown::Nothing:
            break;
        }
        after = true;
    });

    BoxWatcher watcher;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(calls, 1);
    QVERIFY(before);
    QCOMPARE(after, thrown == Thrown::Nothing);
    QCOMPARE(watcher.Boxes.size(), thrown == Thrown::Nothing ? 0 : 1);
    if (thrown != Thrown::Nothing) {
        const SeenBox& box = watcher.Boxes.front();
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QVERIFY(box.ClosedAsAsked);
        if (text.isEmpty())
            QVERIFY(!box.Text.isEmpty());
        else
            QCOMPARE(box.Text, text);
    }

    // The event loop goes on, and the button takes the next click as the first.
    bool loopRuns = false;
    QTimer::singleShot(0, window.get(), [&] { loopRuns = true; });
    QTRY_VERIFY(loopRuns);
    QVERIFY(!button->isDown());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(calls, 2);
    QCOMPARE(watcher.Boxes.size(), thrown == Thrown::Nothing ? 0 : 2);
    QVERIFY(!button->isDown());
}

namespace {

struct ThrowingSlider {
    std::unique_ptr<QWidget> Window = ShownWindow();
    TTrackBar* Bar = new TTrackBar(Window.get());
    int Changes = 0;

    // With `firstOnly`, only the first Change throws, so that a slider that keeps changing
    // shows in the count of changes rather than in an endless run of boxes.
    explicit ThrowingSlider(bool firstOnly = false) {
        Bar->setGeometry(8, 24, 121, 33);
        Bar->setRange(1, 7);
        Bar->show();
        Bind(Bar, &TTrackBar::Change, Window.get(), [this, firstOnly] {
            ++Changes;
            if (Changes == 1 || !firstOnly)
                throw EConvertError(QStringLiteral("''Bar'' is not a valid integer value"));
        });
    }

    QPoint HandleAt(int position) const { return SliderHandle::At(*Bar, position); }
};

} // namespace

// The box opens in the middle of a drag and takes the learner's mouse release with it; once
// it is closed the slider must not go on dragging.
void TestErrorBox::sliderDragEndsWithBox() {
    ThrowingSlider slider;
    BoxWatcher watcher;
    QTest::mousePress(slider.Bar, Qt::LeftButton, {}, slider.HandleAt(1));
    QVERIFY(slider.Bar->isSliderDown());
    QTest::mouseMove(slider.Bar, slider.HandleAt(3));
    QCOMPARE(watcher.Boxes.size(), 1);
    QTRY_VERIFY(!slider.Bar->isSliderDown());
    QCOMPARE(slider.Bar->value(), 3);
    QCOMPARE(slider.Changes, 1);

    // The learner lets go while the box is open, so the slider never sees the release;
    // the next drag starts afresh.
    QTest::mouseRelease(slider.Bar, Qt::LeftButton, {}, slider.HandleAt(3));
    QTest::mousePress(slider.Bar, Qt::LeftButton, {}, slider.HandleAt(3));
    QVERIFY(slider.Bar->isSliderDown());
    QTest::mouseMove(slider.Bar, slider.HandleAt(5));
    QCOMPARE(watcher.Boxes.size(), 2);
    QCOMPARE(slider.Bar->value(), 5);
    QTRY_VERIFY(!slider.Bar->isSliderDown());
    QTest::mouseRelease(slider.Bar, Qt::LeftButton, {}, slider.HandleAt(5));
}

// A press in the channel starts Qt's page-step repeat once the press has been handled,
// that is after the box has closed. The release that would stop it was lost under the
// box, so the repeat must not start paging on its own.
void TestErrorBox::sliderChannelClickRaisesOneBox() {
    ThrowingSlider slider(true);
    BoxWatcher watcher;
    QTest::mousePress(slider.Bar, Qt::LeftButton, {}, slider.HandleAt(7));
    QCOMPARE(watcher.Boxes.size(), 1);
    QTest::qWait(1000);
    QCOMPARE(slider.Changes, 1);
    QCOMPARE(slider.Bar->value(), 2);
    QTest::mouseRelease(slider.Bar, Qt::LeftButton, {}, slider.HandleAt(7));
}

QTEST_MAIN(TestErrorBox)
#include "tst_platform_errorbox.moc"
