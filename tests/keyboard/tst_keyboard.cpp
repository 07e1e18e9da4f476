// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard and screen-reader extras around a verdict: Enter checks, the focus
// lands where the learner goes on, and the verdict is not told by colour alone.

#include "edit.h"
#include "exercise.h"
#include "form1.h"
#include "modes.h"
#include "radiobutton.h"
#include "trackbar.h"
#include "verdict.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // A fresh window in testing mode, shown and active so that focus can move,
    // working on the number 21000 ("twenty-one thousand, ").
    void OpenInTestingMode() {
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->FormCreate();
        form->Timer1->stop();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
        QVERIFY(form->RadioButton2->isChecked());
        CurrentNumber = 21000;
    }

    void TypeAnswer(const QString& text) {
        form->Edit4->setFocus();
        form->Edit4->clear();
        QTest::keyClicks(form->Edit4, text);
    }

private slots:
    void cleanup() {
        form.reset();
        Form1 = nullptr;
    }

    void enterInAnswerFieldChecks() {
        OpenInTestingMode();
        TypeAnswer(QStringLiteral("twenty-one thousand, "));
        QTest::keyClick(form->Edit4, Qt::Key_Return);
        QCOMPARE(form->Edit2->text(), QStringLiteral("twenty-one thousand, "));
        QCOMPARE(form->Edit2->Color(), TColor{VerdictCorrect});
    }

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
        QTest::mouseClick(form->Button1, Qt::LeftButton);

        QCOMPARE(form->Edit2->Color(), clRed);
        QCOMPARE(form->Edit4->text(), typed);
        QCOMPARE(QApplication::focusWidget(), form->Edit4);
        QCOMPARE(form->Edit4->cursorPosition(), cursor);
        QVERIFY(!form->Edit4->hasSelectedText());
        QVERIFY(form->Edit2Mark->isVisible());
        QCOMPARE(form->Edit2->accessibleDescription(), QStringLiteral("Chybně"));
    }

    void rightAnswerMovesFocusToNextNumberAndBack() {
        OpenInTestingMode();
        TypeAnswer(QStringLiteral("twenty-one thousand, "));
        QTest::keyClick(form->Edit4, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), form->Button2);
        QVERIFY(form->Edit2Mark->isVisible());
        QCOMPARE(form->Edit2->accessibleDescription(), QStringLiteral("Správně"));

        // Space on the focused button brings the next number and clears the verdict.
        QTest::keyClick(form->Button2, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), form->Edit4);
        QVERIFY(form->Edit2->text().isEmpty());
        QVERIFY(!form->Edit2Mark->isVisible());
        QVERIFY(form->Edit2->accessibleDescription().isEmpty());
    }

    void markDoesNotTouchTheModelAnswer() {
        OpenInTestingMode();
        TypeAnswer(QStringLiteral("wrong"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit2->text(), QStringLiteral("twenty-one thousand, "));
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
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->TrackBar1})
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }

    void firstDifference_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("model");
        QTest::addColumn<qsizetype>("position");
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

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
