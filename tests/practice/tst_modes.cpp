// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two modes, the check of a typed answer, and which controls each mode shows.

#include "application.h"
#include "colors.h"
#include "edit.h"
#include "exercise.h"
#include "modes.h"
#include "radiobutton.h"
#include "random.h"
#include "spelling.h"
#include "trackbar.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Button2's caption in every state. It is also Button1's caption wherever a row expects learning
// mode, and modeTable checks both against it.
const QString NextCaption = QString::fromUtf8("Další číslo");
// Button1's caption in testing mode. It appears after a mode change into testing and after each
// next number.
const QString CheckCaptionText = QStringLiteral("Zkontrolovat");
// The palette base expected with the TColor 0x7DFF7D of a correct answer. Its bytes 0x7D, 0xFF and
// 0x7D are 125, 255 and 125, so the two colour checks agree.
const QColor LightGreen(125, 255, 125);
// The palette base expected alongside clRed for a wrong answer.
const QColor PureRed(255, 0, 0);

// Turns SpellNumber's UTF-16 string into a QString, so it compares directly with the text of
// Edit2.
QString Spelled(std::int32_t n) {
    return QString::fromStdU16String(SpellNumber(n));
}

// The next value the program's generator would give; reading it consumes it.
std::uint32_t NextRandom() {
    // Tests seed the generator, read one value, reseed and then act. Afterwards, the same value
    // means the action drew nothing, and the value that follows a replayed draw means it drew
    // exactly once.
    return Random(0x7FFFFFFF);
}

// One data row whose single column tells whether the form is put into testing mode first.
void AddModeRow(const char* name, bool testing) {
    QTest::newRow(name) << testing;
}

} // namespace

// Every slot builds its own FormUnderTest. CurrentNumber and the generator are not part of the
// form, so slots that depend on them set them explicitly.
class ModesTest : public QObject {
    Q_OBJECT

private slots:
    // The verdict is an exact comparison with the model spelling. A row differing from it only by
    // case, a blank or a hyphen is judged wrong; only identical text is right.
    void verdict_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("correct");
        // The model for 21000 ends in a comma and a blank, so typing it without the trailing
        // blank, as the next row does, fails.
        const QString n21000 = QStringLiteral("twenty-one thousand, ");
        QTest::newRow("empty answer") << 21000 << QString() << n21000 << false;
        QTest::newRow("model answer without its trailing blank")
            << 21000 << QStringLiteral("twenty-one thousand,") << n21000 << false;
        QTest::newRow("capitals") << 21000 << QStringLiteral("TWENTY-ONE THOUSAND, ") << n21000
                                  << false;
        QTest::newRow("capital first letter")
            << 7 << QStringLiteral("Seven") << QStringLiteral("seven") << false;
        QTest::newRow("leading blank")
            << 7 << QStringLiteral(" seven") << QStringLiteral("seven") << false;
        QTest::newRow("extra trailing blank")
            << 7 << QStringLiteral("seven ") << QStringLiteral("seven") << false;
        QTest::newRow("blank for the hyphen")
            << 21 << QStringLiteral("twenty one") << QStringLiteral("twenty-one") << false;
        // A word other than the model, here in Czech, is wrong like any other mismatch.
        QTest::newRow("Czech word")
            << 1 << QString::fromUtf8("jedna") << QStringLiteral("one") << false;
        QTest::newRow("exact") << 21000 << n21000 << n21000 << true;
        QTest::newRow("exact zero")
            << 0 << QStringLiteral("zero") << QStringLiteral("zero") << true;
        // The adjacent literals join into one string; this row checks that a long model compares
        // whole.
        const QString longest = QStringLiteral("three million, three hundred and seventy-three "
                                               "thousand, three hundred and seventy-three");
        QTest::newRow("exact, longest") << 3373373 << longest << longest << true;
    }
    void verdict() {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(QString, model);
        QFETCH(bool, correct);
        FormUnderTest form;
        // Testing mode comes first. CurrentNumber is then set by hand, so the check compares
        // against its spelling while Edit1 keeps what it showed.
        ClickRadio(form->RadioButton2);
        CurrentNumber = number;
        const QString shown = form->Edit1->text();
        TypeInto(form->Edit4, typed);
        // Makes sure typing kept blanks and capitals as given, so a wrong verdict comes from the
        // check and not from the input.
        QCOMPARE(form->Edit4->text(), typed);

        Click(form->Button1);

        QCOMPARE(form->Edit2->text(), model);
        // Both the control's colour and its palette base are checked, so a colour set on one but
        // not the other fails.
        QCOMPARE(form->Edit2->Color(), correct ? TColor{0x7DFF7D} : clRed);
        QCOMPARE(BaseColour(form->Edit2), correct ? LightGreen : PureRed);
        QCOMPARE(form->Edit4->text(), typed);
        // A check draws nothing.
        QCOMPARE(form->Edit1->text(), shown);
        QCOMPARE(CurrentNumber, number);
    }

    // Pressing the main button again checks the same number against what is typed now.
    void checkingAgainUsesTheCurrentAnswer() {
        FormUnderTest form;
        ClickRadio(form->RadioButton2);
        CurrentNumber = 1005000;
        const QString model = QStringLiteral("one million, five thousand, ");
        // The rounds are right, then wrong by the missing trailing blank, then right again. The
        // third round proves that a red verdict is not kept once the answer is corrected.
        const std::pair<QString, TColor> rounds[] = {
            {model, 0x7DFF7D},
            {QStringLiteral("one million, five thousand"), clRed},
            {model, 0x7DFF7D}};
        for (const auto& [typed, colour] : rounds) {
            TypeInto(form->Edit4, typed);
            Click(form->Button1);
            QCOMPARE(form->Edit2->text(), model);
            QCOMPARE(form->Edit2->Color(), colour);
        }
        // After three checks, the number is still the one set by hand at the start.
        QCOMPARE(CurrentNumber, 1005000);
    }

    // The spelling shown is always that of the number just drawn, never of the one
    // that was shown before the press.
    void learningSpellsTheNewNumber() {
        FormUnderTest form;
        SliderKey(form->TrackBar1, Qt::Key_Right);
        SliderKey(form->TrackBar1, Qt::Key_Right);
        // Before any press in learning mode, no spelling is shown.
        QCOMPARE(form->Edit2->text(), QString());
        // Each of 300 presses must show a number different from the one before and spell it. The
        // spelling must also differ from the old number's, so a spelling left over from before the
        // press fails.
        for (int i = 0; i < 300; ++i) {
            const QString before = form->Edit1->text();
            Click(form->Button1);
            const QString after = form->Edit1->text();
            QVERIFY(after != before);
            QCOMPARE(form->Edit2->text(), Spelled(after.toInt()));
            QVERIFY(form->Edit2->text() != Spelled(before.toInt()));
            // In learning mode the spelling box keeps the button-face colour, both as its colour
            // and as its palette base.
            QCOMPARE(form->Edit2->Color(), clBtnFace);
            QCOMPARE(BaseColour(form->Edit2), ToQColor(clBtnFace));
        }
    }

    void switchingToTestingKeepsTheSpellingOfTheSameNumber() {
        FormUnderTest form;
        // A press in learning mode draws and spells a number, which the mode change must then
        // keep.
        Click(form->Button1);
        const QString number = form->Edit1->text();
        const QString spelling = form->Edit2->text();
        QCOMPARE(spelling, Spelled(number.toInt()));

        ClickRadio(form->RadioButton2);

        QCOMPARE(form->Edit1->text(), number);
        QCOMPARE(form->Edit2->text(), spelling);
        QCOMPARE(form->Edit2->Color(), clBtnFace);
        // The number to be checked is the one on screen, not some other value left in
        // CurrentNumber.
        QCOMPARE(CurrentNumber, number.toInt());
        QCOMPARE(form->Button1->text(), CheckCaptionText);
        // The check that follows is about that same number.
        TypeInto(form->Edit4, spelling);
        Click(form->Button1);
        QCOMPARE(form->Edit1->text(), number);
        QCOMPARE(form->Edit2->Color(), TColor{0x7DFF7D});
    }

    void clickingTheSelectedModeDoesNothing_data() {
        QTest::addColumn<bool>("testing");
        AddModeRow("learning", false);
        AddModeRow("testing", true);
    }
    void clickingTheSelectedModeDoesNothing() {
        QFETCH(bool, testing);
        FormUnderTest form;
        TRadioButton* selected = testing ? form->RadioButton2 : form->RadioButton1;
        if (testing) {
            ClickRadio(form->RadioButton2);
            TypeInto(form->Edit4, QStringLiteral("wrong"));
        }
        // In testing mode this checks "wrong" and turns Edit2 red; in learning mode it draws a
        // number. Either way, the state recorded next differs from the start state.
        Click(form->Button1);
        const QString number = form->Edit1->text(), spelling = form->Edit2->text();
        const QString typed = form->Edit4->text();
        const TColor colour = form->Edit2->Color();
        QSignalSpy clicks1(form->RadioButton1, &TRadioButton::Click);
        QSignalSpy clicks2(form->RadioButton2, &TRadioButton::Click);
        // Reads the first value after seed 7 and reseeds, so the generator stands where it did
        // before the read.
        SetRandSeed(7);
        const std::uint32_t next = NextRandom();
        SetRandSeed(7);

        ClickRadio(selected);

        QVERIFY(selected->isChecked());
        QCOMPARE(clicks1.count() + clicks2.count(), 0);
        // The same value means nothing consumed a random number during the click.
        QCOMPARE(NextRandom(), next); // no number was drawn
        QCOMPARE(form->Edit1->text(), number);
        QCOMPARE(form->Edit2->text(), spelling);
        QCOMPARE(form->Edit2->Color(), colour);
        QCOMPARE(form->Edit4->text(), typed);
    }

    // Selecting the other mode runs the mode change exactly once: into testing it
    // draws nothing, into learning it draws one new number.
    void selectingTheOtherModeRunsTheModeChangeOnce_data() {
        QTest::addColumn<bool>("toTesting");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("to testing, mouse") << true << false;
        QTest::newRow("to learning, mouse") << false << false;
        QTest::newRow("to testing, arrow key") << true << true;
        QTest::newRow("to learning, arrow key") << false << true;
    }
    void selectingTheOtherModeRunsTheModeChangeOnce() {
        QFETCH(bool, toTesting);
        QFETCH(bool, byKeyboard);
        FormUnderTest form;
        SliderKey(form->TrackBar1, Qt::Key_End);
        // The move to learning starts from testing, so Button1 below checks instead of drawing.
        if (!toTesting)
            ClickRadio(form->RadioButton2);
        Click(form->Button1);
        const QString number = form->Edit1->text(), spelling = form->Edit2->text();
        TRadioButton* from = toTesting ? form->RadioButton1 : form->RadioButton2;
        TRadioButton* to = toTesting ? form->RadioButton2 : form->RadioButton1;
        QSignalSpy fromClicks(from, &TRadioButton::Click);
        QSignalSpy toClicks(to, &TRadioButton::Click);
        // Under seed 11, drawn is what one draw would give after number, afterOneDraw is the value
        // that follows it, and afterNoDraw is the first value. The last reseed puts the generator
        // back before the action.
        SetRandSeed(11);
        const std::int32_t drawn = ReplayNewNumber(7, number.toInt());
        const std::uint32_t afterOneDraw = NextRandom();
        SetRandSeed(11);
        const std::uint32_t afterNoDraw = NextRandom();
        SetRandSeed(11);

        if (byKeyboard) {
            // The arrow keys move the check within the radio group, as a keyboard user would,
            // instead of a click.
            from->setFocus();
            QTest::keyClick(from, toTesting ? Qt::Key_Down : Qt::Key_Up);
        } else {
            ClickRadio(to);
        }

        QVERIFY(to->isChecked());
        QVERIFY(!from->isChecked());
        // There must be exactly one Click, on the newly selected button, and none on the one left,
        // whether by mouse or by key.
        QCOMPARE(fromClicks.count(), 0);
        QCOMPARE(toClicks.count(), 1);
        if (toTesting) {
            // Into testing, the generator is untouched and the number and spelling stay.
            QCOMPARE(NextRandom(), afterNoDraw);
            QCOMPARE(form->Edit1->text(), number);
            QCOMPARE(form->Edit2->text(), spelling);
        } else {
            // Into learning, there is exactly one draw: the new number is the replayed one, the
            // generator has moved past just it, and the old spelling is cleared.
            QCOMPARE(form->Edit1->text(), QString::number(drawn));
            QCOMPARE(NextRandom(), afterOneDraw);
            QCOMPARE(form->Edit2->text(), QString());
        }
    }

    void nextNumberClearsTheAnswerAndShowsAnotherNumber_data() {
        QTest::addColumn<bool>("answerCorrect");
        QTest::newRow("after a correct answer") << true;
        QTest::newRow("after a wrong answer") << false;
    }
    void nextNumberClearsTheAnswerAndShowsAnotherNumber() {
        QFETCH(bool, answerCorrect);
        FormUnderTest form;
        ClickRadio(form->RadioButton2);
        // In each of 30 rounds the answer is checked and then the next number is asked for; the
        // testing state must survive every round.
        for (int round = 0; round < 30; ++round) {
            const QString number = form->Edit1->text();
            // The answer is either right, typed from CurrentNumber's spelling, or x, which the
            // test expects to be judged wrong.
            TypeInto(form->Edit4, answerCorrect ? Spelled(CurrentNumber) : QStringLiteral("x"));
            Click(form->Button1);
            QCOMPARE(form->Edit2->Color(), answerCorrect ? TColor{0x7DFF7D} : clRed);

            Click(form->Button2);

            // The new number differs from the last and matches CurrentNumber. The verdict colour,
            // the model and the typed answer are all cleared.
            QVERIFY(form->Edit1->text() != number);
            QCOMPARE(form->Edit1->text(), QString::number(CurrentNumber));
            QCOMPARE(form->Edit2->text(), QString());
            QCOMPARE(form->Edit2->Color(), clBtnFace);
            QCOMPARE(BaseColour(form->Edit2), ToQColor(clBtnFace));
            QCOMPARE(form->Edit4->text(), QString());
            QCOMPARE(form->Button1->text(), CheckCaptionText);
            QVERIFY(form->Button2->isVisible() && form->Edit4->isVisible());
        }
    }

    // Captions and visibility after a sequence of the learner's actions. The mode
    // change sets all of them; the main button in learning mode hides Button2 and
    // Edit4 but leaves Label3 as it is, which shows only after a mode change that an
    // error cut short.
    void modeTable_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("learning");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("button2");
        QTest::addColumn<bool>("edit4");
        QTest::addColumn<bool>("label3");
        QTest::addColumn<int>("boxes");
        // Actions are blank-separated tokens: R1 and R2 click a mode, B1 and B2 the buttons, and
        // E1=text types text into Edit1. The last argument picks Button1's expected caption, the
        // check caption or the next-number one.
        const auto row = [](const char* name, const char* actions, bool learning, bool b2, bool e4,
                            bool l3, int boxes, bool checkCaption) {
            // SkipEmptyParts turns the empty string of the start row into no actions at all.
            QTest::newRow(name) << QString::fromLatin1(actions).split(u' ', Qt::SkipEmptyParts)
                                << learning << (checkCaption ? CheckCaptionText : NextCaption) << b2
                                << e4 << l3 << boxes;
        };
        row("start", "", true, false, false, false, 0, false);
        row("testing", "R2", false, true, true, true, 0, true);
        row("testing, then learning", "R2 R1", true, false, false, false, 0, false);
        row("check in testing", "R2 B1", false, true, true, true, 0, true);
        row("next number in testing", "R2 B2", false, true, true, true, 0, true);
        row("main button in learning", "B1 B1", true, false, false, false, 0, false);
        row("main button in learning after a round of testing", "R2 B1 B2 R1 B1", true, false,
            false, false, 0, false);
        // With x in Edit1, the switch back to learning raises one error box. The learning button
        // ends up checked, yet the testing controls and caption remain.
        row("switch to learning cut short by an error", "R2 E1=x R1", true, true, true, true, 1,
            true);
        // After a valid number, the main button in learning hides Button2 and Edit4 and restores
        // the caption, but Label3 stays shown.
        row("main button after that hides Button2 and Edit4, not Label3", "R2 E1=x R1 E1=5 B1",
            true, false, false, true, 1, false);
        row("a full mode change hides Label3 again", "R2 E1=x R1 E1=5 B1 R2 R1", true, false, false,
            false, 1, false);
        // In learning mode, an error from B1 leaves the start state as it was.
        row("main button in learning cut short", "E1=x B1", true, false, false, false, 1, false);
        row("next number cut short", "R2 E1=x B2", false, true, true, true, 1, true);
    }
    void modeTable() {
        QFETCH(QStringList, actions);
        QFETCH(bool, learning);
        QFETCH(QString, caption);
        QFETCH(bool, button2);
        QFETCH(bool, edit4);
        QFETCH(bool, label3);
        QFETCH(int, boxes);
        FormUnderTest form;
        // One watcher spans all actions, so boxes counts the error boxes of the whole sequence.
        ErrorBoxWatcher watcher;
        for (const QString& action : actions) {
            if (action == u"R1")
                ClickRadio(form->RadioButton1);
            else if (action == u"R2")
                ClickRadio(form->RadioButton2);
            else if (action == u"B1")
                Click(form->Button1);
            else if (action == u"B2" && form->Button2->isVisible())
                Click(form->Button2);
            else if (action.startsWith(u"E1="))
                TypeInto(form->Edit1, action.mid(3));
            else
                QFAIL(qPrintable(QStringLiteral("cannot do %1 now").arg(action)));
        }
        QCOMPARE(int(watcher.Boxes.size()), boxes);
        QCOMPARE(form->RadioButton1->isChecked(), learning);
        QCOMPARE(form->RadioButton2->isChecked(), !learning);
        QCOMPARE(form->Button1->text(), caption);
        QCOMPARE(form->Button2->isVisible(), button2);
        QCOMPARE(form->Edit4->isVisible(), edit4);
        QCOMPARE(form->Label3->isVisible(), label3);
        // These widgets stay shown in every row; a failure names the widget's class.
        for (QWidget* always : std::initializer_list<QWidget*>{
                 form->Edit1, form->Edit2, form->Edit3, form->Label1, form->TrackBar1,
                 form->RadioButton1, form->RadioButton2, form->Button1})
            QVERIFY2(always->isVisible(), always->metaObject()->className());
        // No action in any row changes these two captions.
        QCOMPARE(form->Button2->text(), NextCaption);
        QCOMPARE(form->Label3->text(), QString::fromUtf8("Číslo napište zde slovně"));
    }
};

// Returns a new instance on each call; the moc file included below provides the class's Q_OBJECT
// code.
QObject* NewModesTest() {
    return new ModesTest;
}

#include "tst_modes.moc"
