// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every spelling, compared by its fingerprint with the spellings that the sweep against ICU
// has checked (tst_spelling.cpp). It needs no ICU, so it runs where the sweep cannot.
#include "spelling.h"
#include "spellings_digest.h"

#include <QtTest>

#include <cstdint>
#include <memory>

class TestSpellingDigest : public QObject {
    Q_OBJECT

private slots:
    void everySpellingAsChecked() {
        FillNumberWords();
        auto hasher = std::make_unique<SpellingsHasher>();
        for (std::int32_t n = 0; n <= 9'999'999; ++n)
            hasher->Add(SpellNumber(n));
        QCOMPARE(hasher->Hex(), QByteArray(SpellingsDigest));
    }
};

QTEST_GUILESS_MAIN(TestSpellingDigest)
#include "tst_spelling_digest.moc"
