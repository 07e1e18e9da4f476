// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's generator: uniformity by chi-square tests at fixed seeds, the large ranges
// where a modulo or a multiply without rejection would be visibly biased, and seeding.
//
// Every chi-square test compares against the critical value at a significance of 0.001,
// and runs at fixed seeds, so its outcome is fixed too. brokenGeneratorsFail runs the
// same tests on deliberately faulty draws to show the sample sizes are large enough to
// catch them.
#include "random.h"

#include <QtTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

using Draw = std::function<std::uint32_t(std::uint32_t range)>;

// A chi-square test of uniformity: Samples draws below Range, counted in buckets by
// BucketOf, against the counts a uniform distribution gives the buckets by their Shares.
struct Uniformity {
    std::uint32_t Range;
    int Samples;
    std::vector<double> Shares; // the share of the range falling in each bucket
    std::function<std::size_t(std::uint32_t)> BucketOf;
    double Critical; // at 0.001, for Shares.size() - 1 degrees of freedom

    double Statistic(const Draw& draw) const {
        std::vector<long> counts(Shares.size(), 0);
        for (int i = 0; i < Samples; ++i) {
            const std::uint32_t v = draw(Range);
            if (v >= Range)
                return 1e300; // out of range fails at once
            ++counts[BucketOf(v)];
        }
        double chi = 0;
        for (std::size_t b = 0; b < counts.size(); ++b) {
            const double expected = Shares[b] * Samples;
            chi += (counts[b] - expected) * (counts[b] - expected) / expected;
        }
        return chi;
    }

    bool Passes(const Draw& draw) const { return Statistic(draw) < Critical; }
};

// Ten values, one bucket each: 9 degrees of freedom.
Uniformity Digits() {
    return {10, 100'000, std::vector<double>(10, 0.1), [](std::uint32_t v) { return v; }, 27.877};
}

// The exercise numbers 0..9,999,999 in a hundred buckets of 100,000: 99 degrees of freedom.
Uniformity ExerciseNumbers() {
    return {10'000'000, 1'000'000, std::vector<double>(100, 0.01),
            [](std::uint32_t v) { return v / 100'000; }, 148.230};
}

// A range of 3 * 2^30. A modulo makes values below 2^30 twice as likely; the product's high
// word without rejection makes every third value twice as likely. The nine buckets, by the
// quarter of 2^32 and the value mod 3, see both: 8 degrees of freedom.
Uniformity ThreeQuarters() {
    constexpr std::uint32_t Range = 3u << 30;
    std::vector<double> shares(9, 1.0 / 9);
    return {Range, 20'000, shares, [](std::uint32_t v) { return std::size_t{v >> 30} * 3 + v % 3; },
            26.124};
}

// The three tests by number, as the data tables name them.
Uniformity TestOf(int which) {
    return which == 0 ? Digits() : which == 1 ? ExerciseNumbers() : ThreeQuarters();
}

Draw Program(std::uint32_t seed) {
    SetRandSeed(seed);
    return [](std::uint32_t range) { return Random(range); };
}

} // namespace

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void uniform_data();
    void uniform();
    void brokenGeneratorsFail_data();
    void brokenGeneratorsFail();
    void rangeOneGivesZero();
    void staysBelowLargestRange();
    void sameSeedSameSequence();
    void randSeedReturnsLastSeed();
};

void TestRandom::uniform_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<std::uint32_t>("seed");
    for (const std::uint32_t seed : {1u, 20240917u, 0xDEADBEEFu}) {
        QTest::addRow("0..9, seed %u", seed) << 0 << seed;
        QTest::addRow("0..9999999, seed %u", seed) << 1 << seed;
        QTest::addRow("3*2^30, seed %u", seed) << 2 << seed;
    }
}

void TestRandom::uniform() {
    QFETCH(int, which);
    QFETCH(std::uint32_t, seed);
    const Uniformity test = TestOf(which);
    const double chi = test.Statistic(Program(seed));
    QVERIFY2(chi < test.Critical, qPrintable(QStringLiteral("chi-square %1").arg(chi)));
}

// Draws that a careless generator would make, each of which the tests above must reject.
enum class Fault { Constant, NeverLast, Modulo24Bits, Modulo, NoRejection };

namespace {

Draw Faulty(Fault fault) {
    auto engine = std::make_shared<std::mt19937>(7);
    switch (fault) {
    case Fault::Constant:
        return [](std::uint32_t) { return 3u; };
    case Fault::NeverLast:
        return [engine](std::uint32_t range) { return (*engine)() % (range - 1); };
    case Fault::Modulo24Bits:
        return [engine](std::uint32_t range) { return ((*engine)() & 0xFFFFFF) % range; };
    case Fault::Modulo:
        return [engine](std::uint32_t range) { return (*engine)() % range; };
    case Fault::NoRejection:
        return [engine](std::uint32_t range) {
            return static_cast<std::uint32_t>(std::uint64_t{(*engine)()} * range >> 32);
        };
    }
    return {};
}

} // namespace

void TestRandom::brokenGeneratorsFail_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("fault");
    const auto row = [](const char* name, int which, Fault fault) {
        QTest::newRow(name) << which << static_cast<int>(fault);
    };
    row("constant, 0..9", 0, Fault::Constant);
    row("never the last value, 0..9", 0, Fault::NeverLast);
    row("constant, 0..9999999", 1, Fault::Constant);
    row("24 bits modulo, 0..9999999", 1, Fault::Modulo24Bits);
    row("modulo, 3*2^30", 2, Fault::Modulo);
    row("no rejection, 3*2^30", 2, Fault::NoRejection);
}

void TestRandom::brokenGeneratorsFail() {
    QFETCH(int, which);
    QFETCH(int, fault);
    QVERIFY(!TestOf(which).Passes(Faulty(static_cast<Fault>(fault))));
}

void TestRandom::rangeOneGivesZero() {
    SetRandSeed(99);
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(Random(1), 0u);
}

void TestRandom::staysBelowLargestRange() {
    SetRandSeed(5);
    bool high = false;
    for (int i = 0; i < 100'000; ++i) {
        const std::uint32_t v = Random(0xFFFFFFFFu);
        QVERIFY(v < 0xFFFFFFFFu);
        high = high || v >= 0xF0000000u;
    }
    QVERIFY(high); // the top sixteenth of the range is reached
}

void TestRandom::sameSeedSameSequence() {
    const auto sequence = [](std::uint32_t seed) {
        SetRandSeed(seed);
        std::vector<std::uint32_t> values;
        for (int i = 0; i < 200; ++i)
            values.push_back(Random(10'000'000));
        return values;
    };
    QCOMPARE(sequence(12345), sequence(12345));
    QVERIFY(sequence(12345) != sequence(12346));
    QVERIFY(sequence(0) != sequence(1));
}

void TestRandom::randSeedReturnsLastSeed() {
    SetRandSeed(42);
    QCOMPARE(RandSeed(), 42u);
    SetRandSeed(0xFFFFFFFFu);
    QCOMPARE(RandSeed(), 0xFFFFFFFFu);
    // The clock's seed is reported too: seeding with it again repeats what followed it.
    Randomize();
    const std::uint32_t seed = RandSeed();
    std::vector<std::uint32_t> first, again;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random(1000));
    SetRandSeed(seed);
    for (int i = 0; i < 50; ++i)
        again.push_back(Random(1000));
    QCOMPARE(first, again);
}

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_platform_random.moc"
