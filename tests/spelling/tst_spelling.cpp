// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spelling library: the edge table written out by hand, every number in range against ICU's
// rule-based spell-out as an independent oracle, the style invariants, independence of calls
// and the out-of-range errors. The "not filled yet" case is in tst_spelling_unfilled.cpp.
#include "spelling.h"
#include "spellings_digest.h"

#include <QtTest>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr std::int32_t Largest = 9'999'999;

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}
QString Q(std::u16string_view s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

// The helpers below run ten million times, in the sanitizer (Debug) build too, where every
// small standard-library call is a real call; so they work on plain pointers and memcmp.

// Whether s[pos..n) begins with the literal lit.
template <std::size_t N>
bool At(const char16_t* s, std::size_t n, std::size_t pos, const char16_t (&lit)[N]) {
    constexpr std::size_t Length = N - 1;
    return pos <= n && n - pos >= Length &&
           std::memcmp(s + pos, lit, Length * sizeof(char16_t)) == 0;
}

bool IsLetter(char16_t c) {
    return c >= u'a' && c <= u'z';
}

// ICU's %spellout-numbering has neither commas nor the British "and" and leaves no blank at
// the end; the words, the blanks between them and the hyphen (U+002D, checked in
// icuOracleAsExpected) are the same as ours. So our text compares after dropping every comma
// and every word "and" with the blank before it, and trimming the one trailing blank that
// ", " leaves after " thousand" or " million". Writes into out (room for n) and returns the
// length.
std::size_t Normalise(const char16_t* s, std::size_t n, char16_t* out) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < n;) {
        if (s[i] == u',') {
            ++i;
            continue;
        }
        if (s[i] == u' ' && At(s, n, i, u" and") && (i + 4 == n || s[i + 4] == u' ')) {
            i += 4; // the blank after "and" stays, as the one between the neighbouring words
            continue;
        }
        out[k++] = s[i++];
    }
    if (k > 0 && out[k - 1] == u' ')
        --k;
    return k;
}

// What breaks the style rules that hold for every number, or nullptr:
// - the word "and" only inside " hundred and ", with a word after it ("thousand" holds an
//   "and" that is no word);
// - a comma after every "thousand" and "million", then a blank, and no comma elsewhere (the
//   comparison with ICU cannot see commas);
// - "zero" only for the number 0;
// - at most 88 characters, not empty, no leading or double blank.
const char* StyleProblem(const char16_t* s, std::size_t n, bool isZero) {
    if (n == 0)
        return "empty";
    if (n > 88)
        return "longer than 88";
    if (s[0] == u' ')
        return "leading blank";
    bool zero = false;
    for (std::size_t i = 0; i < n; ++i) {
        switch (s[i]) {
        case u' ':
            if (i + 1 < n && s[i + 1] == u' ')
                return "double blank";
            break;
        case u',':
            if (!((i >= 8 && At(s, n, i - 8, u"thousand, ")) ||
                  (i >= 7 && At(s, n, i - 7, u"million, "))))
                return "comma out of place";
            break;
        case u't':
            if (At(s, n, i, u"thousand") && !At(s, n, i, u"thousand, "))
                return "no comma after thousand";
            break;
        case u'm':
            if (At(s, n, i, u"million") && !At(s, n, i, u"million, "))
                return "no comma after million";
            break;
        case u'a':
            if (At(s, n, i, u"and") && (i == 0 || !IsLetter(s[i - 1])) &&
                (i + 3 == n || !IsLetter(s[i + 3])) &&
                !(i >= 9 && At(s, n, i - 9, u" hundred and ") && i + 4 < n && IsLetter(s[i + 4])))
                return "\"and\" outside \" hundred and \"";
            break;
        case u'z':
            zero = zero || At(s, n, i, u"zero");
            break;
        default:
            break;
        }
    }
    if (zero != isZero)
        return isZero ? "no \"zero\" for 0" : "\"zero\" in a number other than 0";
    return nullptr;
}

std::u16string_view View(const icu::UnicodeString& s) {
    return {s.getBuffer(), static_cast<std::size_t>(s.length())};
}

struct IcuSpellout {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format{icu::URBNF_SPELLOUT, icu::Locale::getEnglish(), status};

    explicit IcuSpellout(const char16_t* ruleSet) {
        if (U_SUCCESS(status))
            format.setDefaultRuleSet(icu::UnicodeString(ruleSet), status);
    }
    icu::UnicodeString operator()(std::int32_t n) const {
        icu::UnicodeString text;
        format.format(n, text);
        return text;
    }
};

} // namespace

class TestSpelling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void edgeTable_data();
    void edgeTable();

    void icuOracleAsExpected_data();
    void icuOracleAsExpected();
    void everyNumberMatchesIcu();
    void longestSpelling();

    void callsAreIndependent_data();
    void callsAreIndependent();

    void outOfRangeThrows_data();
    void outOfRangeThrows();
};

void TestSpelling::initTestCase() {
    FillNumberWords();
}

void TestSpelling::edgeTable_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    auto row = [](int n, const char16_t* text) {
        QTest::addRow("%d", n) << n << QString::fromUtf16(text);
    };
    row(0, u"zero");
    row(7, u"seven");
    row(10, u"ten");
    row(15, u"fifteen");
    row(20, u"twenty");
    row(21, u"twenty-one");
    row(100, u"one hundred");
    row(101, u"one hundred and one");
    row(110, u"one hundred and ten");
    row(120, u"one hundred and twenty");
    row(1000, u"one thousand, ");
    row(1001, u"one thousand, one");
    row(1100, u"one thousand, one hundred");
    row(1234, u"one thousand, two hundred and thirty-four");
    row(15000, u"fifteen thousand, ");
    row(21000, u"twenty-one thousand, ");
    row(100000, u"one hundred thousand, ");
    row(100001, u"one hundred thousand, one");
    row(105000, u"one hundred and five thousand, ");
    row(300506, u"three hundred thousand, five hundred and six");
    row(1000000, u"one million, ");
    row(1005000, u"one million, five thousand, ");
    row(1234567,
        u"one million, two hundred and thirty-four thousand, five hundred and sixty-seven");
    row(9999999,
        u"nine million, nine hundred and ninety-nine thousand, nine hundred and ninety-nine");
}

void TestSpelling::edgeTable() {
    QFETCH(int, number);
    QFETCH(QString, expected);
    QCOMPARE(Q(SpellNumber(number)), expected);
}

// What the oracle gives, pinned, so that the normalisation in Normalise() rests on seen
// output (and a different ICU shows up here rather than as ten million mismatches).
void TestSpelling::icuOracleAsExpected_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("icuText");
    auto row = [](int n, const char16_t* text) {
        QTest::addRow("%d", n) << n << QString::fromUtf16(text);
    };
    row(0, u"zero");
    row(21, u"twenty-one");
    row(101, u"one hundred one");
    row(1000, u"one thousand");
    row(1001, u"one thousand one");
    row(105000, u"one hundred five thousand");
    row(1005000, u"one million five thousand");
    row(1234567, u"one million two hundred thirty-four thousand five hundred sixty-seven");
}

void TestSpelling::icuOracleAsExpected() {
    QFETCH(int, number);
    QFETCH(QString, icuText);
    const IcuSpellout icu(u"%spellout-numbering");
    QVERIFY2(U_SUCCESS(icu.status), u_errorName(icu.status));
    const icu::UnicodeString text = icu(number);
    QCOMPARE(Q(View(text)), icuText);
    if (number == 21)
        QCOMPARE(text.charAt(6), char16_t(0x2D)); // the plain hyphen-minus, as ours
}

void TestSpelling::everyNumberMatchesIcu() {
    IcuSpellout icu(u"%spellout-numbering");
    QVERIFY2(U_SUCCESS(icu.status), u_errorName(icu.status));

    const auto start = std::chrono::steady_clock::now();
    QStringList problems;
    qint64 problemCount = 0;
    auto problem = [&](std::int32_t n, const std::u16string& ours, const QString& what) {
        ++problemCount;
        if (problems.size() < 20)
            problems << QStringLiteral("%1 \"%2\": %3").arg(n).arg(Q(ours), what);
    };

    qint64 checked = 0;
    auto hasher = std::make_unique<SpellingsHasher>();
    std::size_t longest = 0;
    std::int32_t longestAt = -1;
    icu::UnicodeString icuText;
    char16_t normalised[128]; // room for our longest, 88, and then some
    // A broken build gives up after this many problems instead of grinding on.
    constexpr qint64 GiveUpAfter = 1000;
    for (std::int32_t n = 0; n <= Largest && problemCount < GiveUpAfter; ++n) {
        const std::u16string ours = SpellNumber(n);
        ++checked;
        hasher->Add(ours);

        icuText.remove();
        icu.format.format(n, icuText);
        if (ours.size() > std::size(normalised)) {
            problem(n, ours, QStringLiteral("too long to compare with ICU"));
        } else {
            const std::size_t length = Normalise(ours.data(), ours.size(), normalised);
            if (length != std::size_t(icuText.length()) ||
                std::memcmp(normalised, icuText.getBuffer(), length * sizeof(char16_t)) != 0)
                problem(n, ours, QStringLiteral("ICU says \"%1\"").arg(Q(View(icuText))));
        }

        if (const char* what = StyleProblem(ours.data(), ours.size(), n == 0))
            problem(n, ours, QString::fromUtf8(what));
        if (ours.size() > longest) {
            longest = ours.size();
            longestAt = n;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    qInfo("swept %lld numbers in %.1f s; longest %zu at %d", checked, seconds, longest,
          int(longestAt));

    QVERIFY2(
        problemCount == 0,
        qPrintable(QStringLiteral("%1%2 problems, the first ones:\n")
                       .arg(problemCount >= GiveUpAfter ? QStringLiteral("at least ") : QString())
                       .arg(problemCount) +
                   problems.join(u'\n')));
    QCOMPARE(longest, std::size_t(88)); // 88 is the longest, and it is reached
    // The fingerprint that the Windows build checks its spellings by stands for these.
    QCOMPARE(hasher->Hex(), QByteArray(SpellingsDigest));
}

void TestSpelling::longestSpelling() {
    const std::u16string text = SpellNumber(3373373);
    QCOMPARE(Q(text), QStringLiteral("three million, three hundred and seventy-three thousand, "
                                     "three hundred and seventy-three"));
    QCOMPARE(text.size(), std::size_t(88));
    QCOMPARE(MaxSpellingLength, std::size_t(88));
}

void TestSpelling::callsAreIndependent_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("secondText");
    QTest::newRow("5 after 15") << 15 << QStringLiteral("fifteen") << 5 << QStringLiteral("five");
    QTest::newRow("345 after 12345")
        << 12345 << QStringLiteral("twelve thousand, three hundred and forty-five") << 345
        << QStringLiteral("three hundred and forty-five");
    QTest::newRow("0 after 9999999")
        << 9999999
        << QStringLiteral(
               "nine million, nine hundred and ninety-nine thousand, nine hundred and ninety-nine")
        << 0 << QStringLiteral("zero");
    QTest::newRow("1000 after 1001")
        << 1001 << QStringLiteral("one thousand, one") << 1000 << QStringLiteral("one thousand, ");
    QTest::newRow("7 after 7") << 7 << QStringLiteral("seven") << 7 << QStringLiteral("seven");
}

void TestSpelling::callsAreIndependent() {
    QFETCH(int, first);
    QFETCH(QString, firstText);
    QFETCH(int, second);
    QFETCH(QString, secondText);
    const std::u16string a = SpellNumber(first);
    const std::u16string b = SpellNumber(second);
    QCOMPARE(Q(b), secondText);
    QCOMPARE(Q(a), firstText); // the first result is untouched by the second call
}

void TestSpelling::outOfRangeThrows_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("-1") << -1;
    QTest::newRow("10000000") << 10'000'000;
    QTest::newRow("INT32_MIN") << int(std::numeric_limits<std::int32_t>::min());
    QTest::newRow("INT32_MAX") << int(std::numeric_limits<std::int32_t>::max());
}

void TestSpelling::outOfRangeThrows() {
    QFETCH(int, number);
    QString message;
    bool thrown = false;
    try {
        (void)SpellNumber(number);
    } catch (const std::out_of_range& e) {
        thrown = true;
        message = QString::fromUtf8(e.what());
    }
    QVERIFY2(thrown, "no std::out_of_range");

    // The message names the number (as a whole, not a piece of a longer one) and the range.
    const QString numberText = QString::number(number);
    const QRegularExpression wholeNumber(QStringLiteral("(^|[^0-9-])") +
                                         QRegularExpression::escape(numberText) +
                                         QStringLiteral("($|[^0-9])"));
    QVERIFY2(message.contains(wholeNumber), qPrintable(message));
    QVERIFY2(
        message.contains(QRegularExpression(QStringLiteral("(^|[^0-9])9,?999,?999($|[^0-9])"))),
        qPrintable(message));
    QVERIFY2(message.contains(QRegularExpression(QStringLiteral("(^|[^0-9-])0($|[^0-9])"))),
             qPrintable(message));
}

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
