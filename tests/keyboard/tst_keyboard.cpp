// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard and screen-reader extras around a verdict: Enter checks, the focus
// lands where the learner goes on, and the verdict is not told by colour alone.

#include "edit.h"
#include "exercise.h"
#include "form1.h"
#include "modes.h"
#include "notice.h"
#include "radiobutton.h"
#include "trackbar.h"
#include "verdict.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

// Each test that needs a window gets a new TForm1 from OpenInTestingMode, and cleanup destroys it
// after the test. The helpers read back what the learner sees or hears: the notice text, the mark
// button inside Edit2, and the typed answer in Edit4.
class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // A fresh window in testing mode, shown and active so that focus can move,
    // working on the number 21000 ("twenty-one thousand, ").
    void OpenInTestingMode() {
        form = std::make_unique<TForm1>();
        // The global Form1 is pointed at this window before FormCreate runs, and cleanup sets it
        // back to null once the window is gone.
        Form1 = form.get();
        form->FormCreate();
        // Timer1 is stopped straight after FormCreate, so its timeouts cannot fire while a test
        // types and checks.
        form->Timer1->stop();
        form->show();
        form->activateWindow();
        // Focus only moves inside an active window. If this QVERIFY fails, it returns from this
        // helper alone, and the test is already marked as failed.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The switch to testing mode goes through a real mouse click, so the click's handling and
        // its announcement both run.
        QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
        QVERIFY(form->RadioButton2->isChecked());
        // The number is set after the switch, because the switch draws a number of its own (see
        // modeChangesAndNewNumbersAreTold). Setting it here makes every check below work on 21000.
        CurrentNumber = 21000;
        // What the switch tells is said at the end of the click's event, before the next.
        QCoreApplication::processEvents();
    }

    // What the screen reader was last told through the notice, once the event that
    // told it has run to its end; empty when nothing was said.
    QString Said() {
        // Processing events first delivers the announcement that the last event queued for its
        // end. Without this, Said would return the text from before that event.
        QCoreApplication::processEvents();
        // The notice is null before the window is shown (see startUpSaysNothing); a hidden notice
        // also counts as having said nothing.
        if (!form->Notice || !form->Notice->isVisible())
            return {};
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(form->Notice);
        // A fixed marker string is returned instead of null, so a QCOMPARE fails with a readable
        // value rather than crashing.
        if (!notice || notice->role() != QAccessible::Notification)
            return QStringLiteral("<not a notification>");
        return notice->text(QAccessible::Name);
    }

    // Finds the tool button that Edit2 shows for the Edit2Mark action, by matching its default
    // action. Returns null when there is no such button, so callers check the result before using
    // it.
    QToolButton* MarkButton() const {
        for (auto* button : form->Edit2->findChildren<QToolButton*>())
            if (button->defaultAction() == form->Edit2Mark)
                return button;
        return nullptr;
    }

    // Focus and clear come before typing, so the new text replaces any earlier answer and the keys
    // go through the field's own key handling.
    void TypeAnswer(const QString& text) {
        form->Edit4->setFocus();
        form->Edit4->clear();
        QTest::keyClicks(form->Edit4, text);
    }

private slots:
    // Runs after every test function and after every data row, so each row gets its own window.
    void cleanup() {
        form.reset();
        Form1 = nullptr;
    }

    void enterInAnswerFieldChecks() {
        OpenInTestingMode();
        TypeAnswer(QStringLiteral("twenty-one thousand, "));
        // Return in the answer field does the same check as Button1. The model answer appears in
        // Edit2 with the colour for a correct answer.
        QTest::keyClick(form->Edit4, Qt::Key_Return);
        QCOMPARE(form->Edit2->text(), QStringLiteral("twenty-one thousand, "));
        QCOMPARE(form->Edit2->Color(), TColor{VerdictCorrect});
    }

    // The cursor column is the 0-based index of the first difference. In "twenty-one thousand, "
    // the d is at 18, the comma at 19 and the trailing blank at 20; one extra character sits at
    // 21, the model's length.
    void wrongAnswerPutsCursorAtFirstDifference_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cursor");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("capitals") << QStringLiteral("Twenty-one thousand, ") << 0;
        QTest::newRow("wrong letter inside") << QStringLiteral("twenty-one thousant, ") << 18;
        QTest::newRow("missing trailing blank") << QStringLiteral("twenty-one thousand,") << 20;
        QTest::newRow("one character too many") << QStringLiteral("twenty-one thousand, x") << 21;
    }
    void wrongAnswerPutsCursorAtFirstDifference() {
        QFETCH(QString, typed);
        QFETCH(int, cursor);
        OpenInTestingMode();
        TypeAnswer(typed);
        // The check here is triggered by clicking Button1, where enterInAnswerFieldChecks used the
        // Return key.
        QTest::mouseClick(form->Button1, Qt::LeftButton);

        QCOMPARE(form->Edit2->Color(), clRed);
        QCOMPARE(form->Edit4->text(), typed);
        // After a wrong answer, focus returns to the answer field with the cursor at the first
        // difference and nothing selected. The learner can then type over the error at once.
        QCOMPARE(QApplication::focusWidget(), form->Edit4);
        QCOMPARE(form->Edit4->cursorPosition(), cursor);
        QVERIFY(!form->Edit4->hasSelectedText());
        QVERIFY(form->Edit2Mark->isVisible());
        // The field description and the mark button's name carry the same verdict text, so the
        // verdict is not told by colour alone.
        QCOMPARE(form->Edit2->accessibleDescription(), QStringLiteral("Chybně"));
        QVERIFY(MarkButton());
        QCOMPARE(MarkButton()->accessibleName(), QStringLiteral("Chybně"));
        // The expected announcement is built from DescribeDifference itself. The wording of that
        // part is pinned separately by describeDifference.
        QCOMPARE(Said(), QStringLiteral("Chybně. Správně je: twenty-one thousand, . ") +
                             DescribeDifference(typed, form->Edit2->text()) + u'.');
    }

    // Character numbers here are 1-based: index 18 in "thousant" is told as character 19. For
    // "twenty one", the blank at index 6 is told as character 7.
    void describeDifference_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("empty") << QString()
                               << QStringLiteral("Od znaku 1 se liší, má tam být t ve slově "
                                                 "twenty-one");
        QTest::newRow("wrong letter inside")
            << QStringLiteral("twenty-one thousant, ")
            << QStringLiteral("Od znaku 19 se liší, má tam být d ve slově thousand,");
        QTest::newRow("blank for a hyphen")
            << QStringLiteral("twenty one")
            << QStringLiteral("Od znaku 7 se liší, má tam být spojovník ve slově twenty-one");
        QTest::newRow("missing comma")
            << QStringLiteral("twenty-one thousand ")
            << QStringLiteral("Od znaku 20 se liší, má tam být čárka ve slově thousand,");
        QTest::newRow("missing trailing blank") << QStringLiteral("twenty-one thousand,")
                                                << QStringLiteral("Od znaku 21 se liší, má tam "
                                                                  "být mezera");
        // When the typed text runs past the model, the text names the extra characters instead of
        // a missing one.
        QTest::newRow("one character too many") << QStringLiteral("twenty-one thousand, x")
                                                << QStringLiteral("Od znaku 22 je navíc: x");
    }
    void describeDifference() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QCOMPARE(DescribeDifference(typed, QStringLiteral("twenty-one thousand, ")), said);
    }

    void rightAnswerMovesFocusToNextNumberAndBack() {
        OpenInTestingMode();
        TypeAnswer(QStringLiteral("twenty-one thousand, "));
        // Key_Enter, the keypad key, checks as well as Key_Return.
        QTest::keyClick(form->Edit4, Qt::Key_Enter);
        // A correct answer moves focus to Button2, where one key press brings the next number.
        QCOMPARE(QApplication::focusWidget(), form->Button2);
        QVERIFY(form->Edit2Mark->isVisible());
        QCOMPARE(form->Edit2->accessibleDescription(), QStringLiteral("Správně"));
        QCOMPARE(MarkButton()->accessibleName(), QStringLiteral("Správně"));
        QCOMPARE(Said(), QStringLiteral("Správně."));

        // Space on the focused button brings the next number and clears the verdict.
        QTest::keyClick(form->Button2, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), form->Edit4);
        QVERIFY(form->Edit2->text().isEmpty());
        QVERIFY(!form->Edit2Mark->isVisible());
        QVERIFY(form->Edit2->accessibleDescription().isEmpty());
        // The new number is told whole; the spelling is not, in testing mode.
        QCOMPARE(Said(), QStringLiteral("Číslo %1.").arg(CurrentNumber));
        QCOMPARE(form->Edit1->accessibleDescription(), QString::number(CurrentNumber));
    }

    void modeChangesAndNewNumbersAreTold() {
        OpenInTestingMode();
        // This is the announcement of the switch made in OpenInTestingMode; that helper already
        // processed it.
        QVERIFY(Said().startsWith(QStringLiteral("Zkoušení: pod číslem je pole Číslo napište "
                                                 "zde slovně, tlačítko Zkontrolovat")));

        // Up on the testing button selects learning, as the learner does by keyboard.
        form->RadioButton2->setFocus();
        // The Up arrow moves the check within the auto-exclusive pair, as it would for a learner
        // using only the keyboard.
        QTest::keyClick(form->RadioButton2, Qt::Key_Up);
        QVERIFY(form->RadioButton1->isChecked());
        // The text is kept in a variable so that both checks below can print it when they fail.
        const QString learning = Said();
        QVERIFY2(learning.startsWith(QStringLiteral("Učení: pole pro odpověď je skryté")),
                 qPrintable(learning));
        // The number drawn by the switch is told, without a spelling: none is shown.
        QVERIFY2(learning.endsWith(QStringLiteral(" Číslo %1.").arg(form->Edit1->text())),
                 qPrintable(learning));

        // In learning mode, Button1 shows the spelling in Edit2, and the announcement gives both
        // the number and its spelling.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(
            Said(),
            QStringLiteral("Číslo %1. Slovně: %2").arg(form->Edit1->text(), form->Edit2->text()));
    }

    void noticeShowsNothing() {
        OpenInTestingMode();
        QVERIFY(form->Notice);
        // The notice is visible to accessibility but has an empty geometry and takes no focus, so
        // it draws nothing and is skipped by Tab.
        QVERIFY(form->Notice->isVisible());
        QVERIFY(form->Notice->geometry().isEmpty());
        QCOMPARE(form->Notice->focusPolicy(), Qt::NoFocus);
    }

    void startUpSaysNothing() {
        // The draws and mode changes of the start-up come before the window is shown;
        // the screen reader reads the number field once it is.
        TForm1 window;
        // A local window is used here because it is never shown, and the notice is expected to be
        // absent until it is.
        Form1 = &window;
        window.FormCreate();
        QCOMPARE(window.Notice, nullptr);
        QCOMPARE(window.Edit1->accessibleDescription(), window.Edit1->text());
        // Form1 is cleared before the local window is destroyed at the end of this scope.
        Form1 = nullptr;
    }

    void markDoesNotTouchTheModelAnswer() {
        OpenInTestingMode();
        TypeAnswer(QStringLiteral("wrong"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit2->text(), QStringLiteral("twenty-one thousand, "));
        // cacheKey identifies the icon's data, so comparing keys tells whether the same icon
        // object is shown again.
        const QIcon cross = form->Edit2Mark->icon();
        QVERIFY(!cross.isNull());

        TypeAnswer(QStringLiteral("twenty-one thousand, "));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit2->text(), QStringLiteral("twenty-one thousand, "));
        QVERIFY(form->Edit2Mark->icon().cacheKey() != cross.cacheKey());

        // A second wrong verdict shows the same cross again, not a new icon.
        TypeAnswer(QStringLiteral("still wrong"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit2Mark->icon().cacheKey(), cross.cacheKey());
    }

    void labelsAndNamesForScreenReaders() {
        OpenInTestingMode();
        QCOMPARE(form->Label1->buddy(), form->TrackBar1);
        QCOMPARE(form->Label3->buddy(), form->Edit4);
        QSet<QString> names;
        // The answer fields and the slider each need an accessible name of their own. The set
        // catches two controls that share one name.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->TrackBar1}) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            names.insert(control->accessibleName());
        }
        QCOMPARE(names.size(), 5); // each its own: the digit echo is not the slider
    }

    void firstDifference_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("model");
        QTest::addColumn<qsizetype>("position");
        // FirstDifference returns the index of the first unequal character. When one string starts
        // with the other, it returns the shorter length, so equal strings give their length and
        // two empty strings give 0.
        QTest::newRow("equal") << QStringLiteral("five") << QStringLiteral("five") << qsizetype(4);
        QTest::newRow("typed shorter")
            << QStringLiteral("fiv") << QStringLiteral("five") << qsizetype(3);
        QTest::newRow("typed longer")
            << QStringLiteral("five ") << QStringLiteral("five") << qsizetype(4);
        QTest::newRow("first") << QStringLiteral("Five") << QStringLiteral("five") << qsizetype(0);
        QTest::newRow("both empty") << QString() << QString() << qsizetype(0);
    }
    void firstDifference() {
        QFETCH(QString, typed);
        QFETCH(QString, model);
        QFETCH(qsizetype, position);
        QCOMPARE(FirstDifference(typed, model), position);
    }
};

// QTEST_MAIN builds a full widget application, which the window and the focus checks need.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
