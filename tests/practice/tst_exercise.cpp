// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise number: how it is drawn, the digit-count slider, and what a number
// field that holds no number does to a draw.

#include "application.h"
#include "edit.h"
#include "exercise.h"
#include "radiobutton.h"
#include "random.h"
#include "spelling.h"
#include "trackbar.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

namespace {

// The three ways a learner asks for a new number.
enum class DrawBy { MainButtonInLearning, NextButtonInTesting, SwitchToLearning };

// Only the main-button path stays in learning mode; the Next button belongs to testing mode, and a
// switch to learning must start from testing, so both other paths first select RadioButton2.
void PrepareMode(TForm1& form, DrawBy by) {
    if (by != DrawBy::MainButtonInLearning)
        ClickRadio(form.RadioButton2);
}

// Makes exactly one draw the way the path names. Callers must have run PrepareMode with the same
// path first, since the Next button and the learning switch both expect testing mode.
void Draw(TForm1& form, DrawBy by) {
    switch (by) {
    case DrawBy::MainButtonInLearning:
        Click(form.Button1);
        break;
    case DrawBy::NextButtonInTesting:
        Click(form.Button2);
        break;
    case DrawBy::SwitchToLearning:
        ClickRadio(form.RadioButton1);
        ClickRadio(form.RadioButton2); // back, ready for the next switch; this draws nothing
        break;
    }
}

// Home puts the slider at its lowest position, 1, and each Right adds one. For example, 4 digits
// means Home and then three Rights. A count above the top position, 7, stops there, because Right
// at the top leaves the position.
void SetDigitCount(TForm1& form, int digits) {
    SliderKey(form.TrackBar1, Qt::Key_Home);
    for (int i = 1; i < digits; ++i)
        SliderKey(form.TrackBar1, Qt::Key_Right);
}

// Used with 1 to 7 digits, giving the exclusive upper bound of a draw. For example, 3 digits gives
// 1000, so draws must lie in 0..999, and 7 digits gives 10,000,000.
std::int32_t PowerOfTen(int digits) {
    std::int32_t p = 1;
    for (int i = 0; i < digits; ++i)
        p *= 10;
    return p;
}

// Everything a failed draw must leave as it was.
struct FieldsSnapshot {
    // Caption holds Button1's text. The three flags record whether the testing-mode widgets are
    // visible.
    QString Edit1, Edit2, Edit3, Edit4, Caption;
    TColor Edit2Colour;
    bool Button2Shown, Edit4Shown, Label3Shown;

    // The brace list fills the fields in declaration order, so the texts, the colour and the flags
    // must stay in the same order as the members above.
    static FieldsSnapshot Of(const TForm1& f) {
        return {f.Edit1->text(),        f.Edit2->text(),      f.Edit3->text(),
                f.Edit4->text(),        f.Button1->text(),    f.Edit2->Color(),
                f.Button2->isVisible(), f.Edit4->isVisible(), f.Label3->isVisible()};
    }
    // The defaulted comparison checks every member, which lets QCOMPARE compare two snapshots
    // directly.
    bool operator==(const FieldsSnapshot&) const = default;
};

// QCOMPARE finds this overload by argument-dependent lookup, since it shares the anonymous
// namespace with FieldsSnapshot, and prints both snapshots on a mismatch. Edit1 is cut to 40
// characters so long input does not flood the message. The six strings fill %1 to %6 in one call,
// and each later arg fills the next placeholder, %7 to %9.
char* toString(const FieldsSnapshot& s) {
    return QTest::toString(QStringLiteral("Edit1 '%1', Edit2 '%2' colour %3, Edit3 '%4', Edit4 "
                                          "'%5', Button1 '%6', Button2/Edit4/Label3 shown %7/%8/%9")
                               .arg(s.Edit1.left(40), s.Edit2, QString::number(s.Edit2Colour, 16),
                                    s.Edit3, s.Edit4, s.Caption)
                               .arg(s.Button2Shown)
                               .arg(s.Edit4Shown)
                               .arg(s.Label3Shown));
}

enum class SliderGesture {
    DragToRightEnd,
    DragToLeftEnd,
    DragTwoPixels,
    ClickChannelLeft,
    WheelUp
};

// DragToRightEnd aims at the slider's full width, past the last position. DragTwoPixels moves the
// handle two pixels right of its centre, which stays within the same position. The channel click
// at x = 4 lies left of the handle, and the data expects it to move from 7 to 6. The wheel event
// is one notch of 120 upward at the centre, delivered synchronously by sendEvent.
void Perform(TTrackBar* slider, SliderGesture gesture) {
    switch (gesture) {
    case SliderGesture::DragToRightEnd:
        DragSliderHandleTo(slider, slider->width());
        break;
    case SliderGesture::DragToLeftEnd:
        DragSliderHandleTo(slider, 0);
        break;
    case SliderGesture::DragTwoPixels:
        DragSliderHandleTo(slider, SliderHandle(slider).center().x() + 2);
        break;
    case SliderGesture::ClickChannelLeft:
        ClickSliderChannel(slider, 4);
        break;
    case SliderGesture::WheelUp: {
        const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
        QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        break;
    }
    }
}

} // namespace

// Registering both enums lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(DrawBy)
Q_DECLARE_METATYPE(SliderGesture)

class ExerciseTest : public QObject {
    Q_OBJECT

    static void AddDrawPaths() {
        // Gives a test one row per draw path, so the same checks run for all three ways of asking
        // for a number.
        QTest::addColumn<DrawBy>("by");
        QTest::newRow("main button in learning mode") << DrawBy::MainButtonInLearning;
        QTest::newRow("next button in testing mode") << DrawBy::NextButtonInTesting;
        QTest::newRow("switch to learning mode") << DrawBy::SwitchToLearning;
    }

private slots:
    void oneDigitDrawsNeverRepeatAndCoverEveryDigit_data() { AddDrawPaths(); }
    // The fixed seed makes the whole run repeatable. With the default count of one digit, 1000
    // draws should give each digit about 100 times, which the bounds of 60 and 140 allow for.
    void oneDigitDrawsNeverRepeatAndCoverEveryDigit() {
        QFETCH(DrawBy, by);
        FormUnderTest form;
        PrepareMode(*form, by);
        SetRandSeed(1);
        QMap<QString, int> seen;
        for (int i = 0; i < 1000; ++i) {
            const QString before = form->Edit1->text();
            Draw(*form, by);
            const QString shown = form->Edit1->text();
            QVERIFY2(shown.size() == 1 && shown.at(0).isDigit(), qPrintable(shown));
            QVERIFY2(shown != before, qPrintable(QStringLiteral("%1 twice in a row").arg(shown)));
            // The shown number and the program's CurrentNumber must agree after every draw.
            QCOMPARE(shown, QString::number(CurrentNumber));
            ++seen[shown];
        }
        QCOMPARE(seen.size(), 10);
        // Nine of ten candidates qualify on each draw, so every digit comes about a
        // tenth of the time; a lopsided generator or loop would show here.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value() > 60 && it.value() < 140, qPrintable(it.key()));
    }

    void drawsStayWithinDigitCount_data() {
        QTest::addColumn<int>("digits");
        for (int digits = 1; digits <= 7; ++digits)
            QTest::addRow("%d digits", digits) << digits;
    }
    // Each row sets the slider, checks that Edit3 echoes the count, and uses its own seed, 20240
    // plus the digit count.
    void drawsStayWithinDigitCount() {
        QFETCH(int, digits);
        FormUnderTest form;
        SetDigitCount(*form, digits);
        QCOMPARE(form->Edit3->text(), QString::number(digits));
        SetRandSeed(20240 + digits);

        const std::int32_t limit = PowerOfTen(digits);
        // Starting the minimum at the limit and the maximum at -1 makes the first draw set both.
        std::int32_t smallest = limit, largest = -1;
        int shorter = 0;
        const int draws = 1500;
        for (int i = 0; i < draws; ++i) {
            Click(form->Button1);
            bool ok = false;
            const std::int32_t n = form->Edit1->text().toInt(&ok);
            QVERIFY(ok);
            QCOMPARE(n, CurrentNumber);
            QCOMPARE(form->Edit1->text(), QString::number(n)); // no leading zeros
            QVERIFY2(n >= 0 && n < limit, qPrintable(form->Edit1->text()));
            smallest = std::min(smallest, n);
            largest = std::max(largest, n);
            // Counts the draws below a tenth of the limit, which are the numbers with fewer
            // digits. A uniform draw gives about a tenth of them, so for 1500 draws the check
            // below allows 75 to 225.
            shorter += n < limit / 10;
        }
        // The whole range is reached: the top hundredth and numbers with fewer digits.
        QVERIFY2(largest >= limit - std::max(1, limit / 100), qPrintable(QString::number(largest)));
        // The max with 1 keeps the bound meaningful for one digit, where a limit of 10 divided by
        // 100 gives 0. There, 9 must be reached as the largest value and 0 as the smallest. With 3
        // digits, the bounds are at least 990 and below 10.
        QVERIFY2(smallest < std::max(1, limit / 100), qPrintable(QString::number(smallest)));
        if (digits > 1)
            QVERIFY2(shorter > draws / 20 && shorter < draws * 3 / 20,
                     qPrintable(QString::number(shorter)));
    }

    // Each key is a move of the learner's, so each is echoed, also at a bound where the
    // position stays. The learner may have typed into Edit3 before.
    void sliderKeysEchoAtOnceAndKeepTheNumber_data() {
        // Each key is paired with the position expected after it. Home gives 1, End gives 7, and a
        // key at a bound leaves the position unchanged.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << QList<int>{2};
        QTest::newRow("right three times")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << QList<int>{2, 3, 4};
        QTest::newRow("up and page up")
            << QList<int>{Qt::Key_Up, Qt::Key_PageUp} << QList<int>{2, 3};
        QTest::newRow("end, then right at the top")
            << QList<int>{Qt::Key_End, Qt::Key_Right} << QList<int>{7, 7};
        QTest::newRow("left at the bottom") << QList<int>{Qt::Key_Left} << QList<int>{1};
        QTest::newRow("end, home, page down")
            << QList<int>{Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown} << QList<int>{7, 1, 1};
    }
    void sliderKeysEchoAtOnceAndKeepTheNumber() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, positions);
        FormUnderTest form;
        // Drawing first gives a number and a spelling that the slider keys must leave unchanged.
        Click(form->Button1);
        const QString number = form->Edit1->text();
        const QString spelling = form->Edit2->text();
        const std::int32_t current = CurrentNumber;
        // The slider needs focus for SliderKey's keys to reach it.
        form->TrackBar1->setFocus();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            // Overwriting Edit3 before every key shows that each key writes the echo again, even
            // when the position stays the same.
            TypeInto(form->Edit3, QStringLiteral("x"));
            SliderKey(form->TrackBar1, keys[i]);
            QCOMPARE(form->TrackBar1->value(), positions[i]);
            QCOMPARE(form->Edit3->text(), QString::number(positions[i]));
        }
        QCOMPARE(form->Edit1->text(), number);
        QCOMPARE(form->Edit2->text(), spelling);
        QCOMPARE(CurrentNumber, current);
    }

    // A drag, a click in the channel or a turn of the wheel is a move of the learner's
    // too, echoed also when it leaves the position where it was.
    void sliderMouseAndWheelEcho_data() {
        // The columns are the gesture, the position set before it, and the position expected after
        // it.
        QTest::addColumn<SliderGesture>("gesture");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("position");
        QTest::newRow("drag to the right end") << SliderGesture::DragToRightEnd << 1 << 7;
        QTest::newRow("drag to the left end") << SliderGesture::DragToLeftEnd << 7 << 1;
        QTest::newRow("drag on past the right end") << SliderGesture::DragToRightEnd << 7 << 7;
        QTest::newRow("drag within the position") << SliderGesture::DragTwoPixels << 3 << 3;
        QTest::newRow("click in the channel") << SliderGesture::ClickChannelLeft << 7 << 6;
        QTest::newRow("wheel up") << SliderGesture::WheelUp << 3 << 4;
        QTest::newRow("wheel up at the top") << SliderGesture::WheelUp << 7 << 7;
    }
    void sliderMouseAndWheelEcho() {
        QFETCH(SliderGesture, gesture);
        QFETCH(int, start);
        QFETCH(int, position);
        FormUnderTest form;
        SetDigitCount(*form, start);
        const QString number = form->Edit1->text();
        // As with the keys, the garbage in Edit3 proves the echo is rewritten by the gesture
        // itself.
        TypeInto(form->Edit3, QStringLiteral("x"));
        Perform(form->TrackBar1, gesture);
        QCOMPARE(form->TrackBar1->value(), position);
        QCOMPARE(form->Edit3->text(), QString::number(position));
        QCOMPARE(form->Edit1->text(), number);
    }

    // The count takes effect at the next draw, not when the slider moves.
    void newCountTakesEffectAtTheNextDraw() {
        FormUnderTest form;
        SetDigitCount(*form, 7);
        // Although the slider now reads 7, the number shown is still the earlier one-digit draw.
        QVERIFY(form->Edit1->text().size() == 1);
        SetRandSeed(99);
        // Seeding 99 before both the replay and the click gives the click the same generator
        // sequence. It must therefore show what ReplayNewNumber gives for 7 digits with the shown
        // number as reference.
        const std::int32_t expected = ReplayNewNumber(7, form->Edit1->text().toInt());
        SetRandSeed(99);
        Click(form->Button1);
        QCOMPARE(form->Edit1->text(), QString::number(expected));
    }

    // The rows cover every draw path and each kind of text the conversion rejects: letters, empty
    // text, a trailing blank, a decimal point, 2^31 (one above the largest int32), a sign or hex
    // prefix with no digits, nine hex digits, and non-ASCII letters.
    void fieldWithoutNumberShowsErrorAndChangesNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<DrawBy>("by");
        QTest::addColumn<QString>("boxText");
        const auto row = [](const char* name, const QString& field, DrawBy by, const char* text) {
            QTest::newRow(name) << field << by << QString::fromUtf8(text);
        };
        row("letters, main button", QStringLiteral("abc"), DrawBy::MainButtonInLearning,
            "''abc'' is not a valid integer value.");
        row("letters, next button", QStringLiteral("abc"), DrawBy::NextButtonInTesting,
            "''abc'' is not a valid integer value.");
        row("letters, switch to learning", QStringLiteral("abc"), DrawBy::SwitchToLearning,
            "''abc'' is not a valid integer value.");
        row("empty, main button", QString(), DrawBy::MainButtonInLearning,
            "'''' is not a valid integer value.");
        row("empty, switch to learning", QString(), DrawBy::SwitchToLearning,
            "'''' is not a valid integer value.");
        row("trailing blank", QStringLiteral("5 "), DrawBy::NextButtonInTesting,
            "''5 '' is not a valid integer value.");
        row("decimal point", QStringLiteral("1.5"), DrawBy::MainButtonInLearning,
            "''1.5'' is not a valid integer value.");
        row("beyond 32 bits", QStringLiteral("2147483648"), DrawBy::NextButtonInTesting,
            "''2147483648'' is not a valid integer value.");
        row("sign alone", QStringLiteral("-"), DrawBy::MainButtonInLearning,
            "''-'' is not a valid integer value.");
        row("hex prefix alone", QStringLiteral("$"), DrawBy::NextButtonInTesting,
            "''$'' is not a valid integer value.");
        row("nine hex digits", QStringLiteral("$123456789"), DrawBy::MainButtonInLearning,
            "''$123456789'' is not a valid integer value.");
        row("Czech word", QString::fromUtf8("čtyři"), DrawBy::SwitchToLearning,
            "''čtyři'' is not a valid integer value.");
    }
    void fieldWithoutNumberShowsErrorAndChangesNothing() {
        QFETCH(QString, field);
        QFETCH(DrawBy, by);
        QFETCH(QString, boxText);
        FormUnderTest form;
        // A spelling in the answer display, and in testing mode a verdict and a typed answer.
        Click(form->Button1);
        PrepareMode(*form, by);
        // In testing mode, typing an answer and clicking Button1 adds a verdict, so the snapshot
        // covers those widgets too.
        if (by != DrawBy::MainButtonInLearning) {
            TypeInto(form->Edit4, QStringLiteral("seven"));
            Click(form->Button1);
        }
        TypeInto(form->Edit1, field);
        QCOMPARE(form->Edit1->text(), field);
        const FieldsSnapshot before = FieldsSnapshot::Of(*form);

        // The watcher records every error box shown while it exists.
        ErrorBoxWatcher watcher;
        // Here the switch is a single RadioButton1 click, because Draw would also click
        // RadioButton2 afterwards and change the state being compared.
        if (by == DrawBy::SwitchToLearning)
            ClickRadio(form->RadioButton1);
        else
            Draw(*form, by);

        // Exactly one box appears, closed by its only button, and no modal widget is left open
        // afterwards.
        QCOMPARE(watcher.Boxes.size(), size_t{1});
        const SeenBox& box = watcher.Boxes.front();
        QCOMPARE(box.Text, boxText);
        QCOMPARE(box.Title, ApplicationTitle());
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Format, Qt::PlainText);
        QCOMPARE(box.ButtonCount, 1);
        QVERIFY(box.ClosedByItsButton);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The handler stopped at the error: nothing it would have done afterwards shows.
        QCOMPARE(FieldsSnapshot::Of(*form), before);
        QVERIFY(form->isVisible());
        // The learner is back in the number field, ready to type over what it holds.
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        QCOMPARE(form->Edit1->selectedText(), field);
        // A screen reader hears the field's whole text in its description, not a number
        // it held before.
        QCOMPARE(form->Edit1->accessibleDescription(), field);
    }

    // The draw replaces CurrentNumber before the field is converted, so a failed draw
    // leaves an unseen number behind, which the check in testing mode then spells.
    void failedDrawLeavesItsUnseenNumberBehind() {
        FormUnderTest form;
        ClickRadio(form->RadioButton2);
        SetDigitCount(*form, 7);
        TypeInto(form->Edit1, QStringLiteral("abc"));
        SetRandSeed(4242);
        // The reference -1 lies outside every draw's range. Reseeding with 4242 makes the failing
        // Next click consume the same values the replay used.
        const std::int32_t unseen = ReplayNewNumber(7, -1);
        SetRandSeed(4242);
        ErrorBoxWatcher watcher;
        Click(form->Button2);
        QCOMPARE(watcher.Boxes.size(), size_t{1});
        QCOMPARE(form->Edit1->text(), QStringLiteral("abc"));
        // In testing mode Button1 is the check. It spells CurrentNumber into Edit2, which exposes
        // the number the failed draw stored but never showed.
        Click(form->Button1);
        QCOMPARE(form->Edit2->text(), QString::fromStdU16String(SpellNumber(unseen)));
    }

    // After a failure, a valid field lets drawing resume. The box count stays at one, and each
    // draw changes the number and spells it.
    void drawingWorksAgainOnceTheFieldHoldsANumber() {
        FormUnderTest form;
        ErrorBoxWatcher watcher;
        TypeInto(form->Edit1, QStringLiteral("abc"));
        Click(form->Button1);
        QCOMPARE(watcher.Boxes.size(), size_t{1});
        TypeInto(form->Edit1, QStringLiteral("5"));
        for (int i = 0; i < 20; ++i) {
            const QString before = form->Edit1->text();
            Click(form->Button1);
            QCOMPARE(watcher.Boxes.size(), size_t{1});
            QVERIFY(form->Edit1->text() != before);
            QCOMPARE(form->Edit1->text(), QString::number(CurrentNumber));
            QCOMPARE(form->Edit2->text(), QString::fromStdU16String(SpellNumber(CurrentNumber)));
        }
    }

    // What the learner types into the number field is the value a draw must differ
    // from, in whichever form the conversion accepts it.
    void typedNumberInAnyAcceptedFormIsTheReference_data() {
        // Every row is accepted text paired with the value it converts to, including hex with a
        // dollar sign, x or 0x prefix, and a negative value no draw can meet.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("leading blanks") << QStringLiteral("  7") << 7;
        QTest::newRow("plus sign") << QStringLiteral("+7") << 7;
        QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
        QTest::newRow("dollar hex") << QStringLiteral("$7") << 7;
        QTest::newRow("x hex") << QStringLiteral("x7") << 7;
        QTest::newRow("X hex") << QStringLiteral("X3") << 3;
        QTest::newRow("0x hex") << QStringLiteral("0x7") << 7;
        QTest::newRow("0X hex") << QStringLiteral("0X0") << 0;
        QTest::newRow("blank, sign and hex") << QStringLiteral(" +$9") << 9;
        QTest::newRow("minus zero") << QStringLiteral("-0") << 0;
        QTest::newRow("hex above one digit") << QStringLiteral("$a") << 10;
        QTest::newRow("negative") << QStringLiteral("-5") << -5;
    }
    // For each of 60 seeds, the test computes the expected one-digit draw against the typed value
    // as reference, types the text again, reseeds and clicks. The shown number must then match.
    void typedNumberInAnyAcceptedFormIsTheReference() {
        QFETCH(QString, typed);
        QFETCH(int, value);
        FormUnderTest form;
        ErrorBoxWatcher watcher;
        int firstDrawHitReference = 0;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SetRandSeed(seed);
            // Counts the seeds whose first raw draw equals the reference, so the run is known to
            // include draws that had to be made again.
            firstDrawHitReference += Random(10) == static_cast<std::uint32_t>(value);
            SetRandSeed(seed);
            const std::int32_t expected = ReplayNewNumber(1, value);
            TypeInto(form->Edit1, typed);
            SetRandSeed(seed);
            Click(form->Button1);
            QCOMPARE(form->Edit1->text(), QString::number(expected));
        }
        // No accepted form may raise an error box. The final check is guarded because a negative
        // reference can never be hit by a digit.
        QVERIFY(watcher.Boxes.empty());
        // The seeds include draws that had to be repeated because they met the reference.
        if (value >= 0 && value <= 9)
            QVERIFY(firstDrawHitReference > 0);
    }
};

// main takes the new object into a unique_ptr and passes it to RunTestObjects with the other
// tests.
QObject* NewExerciseTest() { return new ExerciseTest; }

#include "tst_exercise.moc"
