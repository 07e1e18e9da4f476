// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SpellNumber before FillNumberWords: a program of its own, since the word table is global
// and every other test fills it first.
#include "spelling.h"

#include <QtTest>

#include <stdexcept>

class TestSpellingUnfilled : public QObject {
    Q_OBJECT

private slots:
    void throwsLogicErrorBeforeFilling_data();
    void throwsLogicErrorBeforeFilling();
    void spellsAfterFilling();
};

void TestSpellingUnfilled::throwsLogicErrorBeforeFilling_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("1234567") << 1234567;
    QTest::newRow("9999999") << 9999999;
}

void TestSpellingUnfilled::throwsLogicErrorBeforeFilling() {
    QFETCH(int, number);
    QVERIFY2(NumberWords[0].empty(), "the words were filled before this test");
    bool thrown = false;
    try {
        (void)SpellNumber(number);
    } catch (const std::out_of_range& e) {
        // std::out_of_range is a std::logic_error too; it is the wrong one here.
        QFAIL(qPrintable(QStringLiteral("std::out_of_range instead of std::logic_error: ") +
                         QString::fromUtf8(e.what())));
    } catch (const std::logic_error&) {
        thrown = true;
    }
    QVERIFY2(thrown, "no std::logic_error before FillNumberWords");
}

// Once filled, the same program spells normally: the error left nothing behind.
void TestSpellingUnfilled::spellsAfterFilling() {
    FillNumberWords();
    QCOMPARE(QString::fromStdU16String(SpellNumber(0)), QStringLiteral("zero"));
    QCOMPARE(QString::fromStdU16String(SpellNumber(1234567)),
             QStringLiteral("one million, two hundred and thirty-four thousand, "
                            "five hundred and sixty-seven"));
}

QTEST_GUILESS_MAIN(TestSpellingUnfilled)
#include "tst_spelling_unfilled.moc"
