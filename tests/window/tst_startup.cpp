// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as start-up leaves it, and the proof that start-up reached learning mode
// through the mode-change handler rather than by setting the controls directly.

#include "banner.h"
#include "colors.h"
#include "edit.h"
#include "exercise.h"
#include "radiobutton.h"
#include "random.h"
#include "spelling.h"
#include "trackbar.h"
#include "window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void endState() {
        FormUnderTest form(FormUnderTest::Timer::Running, false);

        QVERIFY(form->RadioButton1->isChecked());
        QVERIFY(!form->RadioButton2->isChecked());
        QCOMPARE(form->Button1->text(), QString::fromUtf8("Další číslo"));
        QVERIFY(form->Button2->isHidden());
        QVERIFY(form->Edit4->isHidden());
        QVERIFY(form->Label3->isHidden());
        QVERIFY(!form->Button1->isHidden() && !form->Edit1->isHidden() && !form->Edit2->isHidden());
        const QString number = form->Edit1->text();
        QVERIFY2(number.size() == 1 && number.at(0).isDigit(), qPrintable(number));
        QCOMPARE(number, QString::number(CurrentNumber));
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(form->Edit4->text(), QString());
        QCOMPARE(form->Edit2->Color(), clBtnFace);
        QCOMPARE(BaseColour(form->Edit2), ToQColor(clBtnFace));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1"));
        QCOMPARE(form->TrackBar1->minimum(), 1);
        QCOMPARE(form->TrackBar1->maximum(), 7);
        QCOMPARE(form->TrackBar1->value(), 1);
        QCOMPARE(form->TrackBar1->orientation(), Qt::Horizontal);

        // The timer is armed, but its first tick comes only once the window is shown
        // and the event loop runs.
        QVERIFY(form->Timer1->isActive());
        QCOMPARE(form->Timer1->interval(), 100);
        QCOMPARE(BannerPos, 0);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(BannerPos >= 1);
    }

    // Start-up writes one plain draw into Edit1 and then draws three times through
    // NewNumber: once itself and once for each selection of learning mode, which runs
    // the mode-change handler. Replaying the generator from the seed start-up chose
    // gives the number shown and the generator's next value only with exactly those
    // draws.
    void modeChangeRanForEachSelection() {
        int oneDrawWouldDiffer = 0, twoDrawsWouldDiffer = 0;
        for (int trial = 0; trial < 25; ++trial) {
            FormUnderTest form(FormUnderTest::Timer::Stopped, false);
            const std::uint32_t seed = RandSeed();
            const std::uint32_t next = Random(0x7FFFFFFF);

            SetRandSeed(seed);
            std::int32_t shown = static_cast<std::int32_t>(Random(10));
            QList<std::int32_t> afterEach;
            for (int draw = 0; draw < 3; ++draw) {
                shown = ReplayNewNumber(1, shown);
                afterEach.append(shown);
            }
            QCOMPARE(form->Edit1->text(), QString::number(shown));
            QCOMPARE(CurrentNumber, shown);
            QCOMPARE(Random(0x7FFFFFFF), next);
            // A start-up with one or two draws would have shown another number.
            oneDrawWouldDiffer += afterEach[0] != shown;
            twoDrawsWouldDiffer += afterEach[1] != shown;
        }
        QVERIFY(oneDrawWouldDiffer > 0 && twoDrawsWouldDiffer > 0);
    }

    // The number shown at start-up is never spelled: the first press draws a new one.
    void firstPressShowsANewNumberWithItsSpelling() {
        FormUnderTest form;
        const QString atStart = form->Edit1->text();
        QCOMPARE(form->Edit2->text(), QString());
        Click(form->Button1);
        QVERIFY(form->Edit1->text() != atStart);
        QCOMPARE(form->Edit2->text(),
                 QString::fromStdU16String(SpellNumber(form->Edit1->text().toInt())));
    }
};

QObject* NewStartupTest() {
    return new StartupTest;
}

#include "tst_startup.moc"
