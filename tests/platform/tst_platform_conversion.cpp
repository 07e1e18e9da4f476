// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrToInt: a table of every rule and its border written out by hand, then thousands of
// random texts checked against a second model of the rules written here with std::regex and
// a range check on the digit string, so that the two share no parsing code.
#include "conversion.h"
#include "exception.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <regex>

namespace {

// The result of one StrToInt call, shaped so that it can be compared with the model: a value on
// success, or the exception's message on failure.
struct Outcome {
    std::optional<std::int32_t> Value;
    QString Message; // empty unless the conversion failed
};

// Only EConvertError is caught here. Any other exception leaves the test function, so a wrong
// exception type fails the test instead of passing as an ordinary rejection.
Outcome Convert(const QString& text) {
    try {
        return {StrToInt(text), {}};
    } catch (const EConvertError& e) {
        return {std::nullopt, e.Message()};
    }
}

// The whole text is quoted between doubled apostrophes by concatenation rather than formatting.
// For example, "ab" gives ''ab'' is not a valid integer value, and a "%1" in the text stays as it
// is.
QString MessageFor(const QString& text) {
    return QStringLiteral("''") + text + QStringLiteral("'' is not a valid integer value");
}

// The second model. The regular expression decides the form; the value comes from the
// digit string without ever computing an out-of-range number.
std::optional<std::int32_t> ModelValue(const QString& text) {
    // Only U+0020 blanks may come before the sign, and nothing may follow the digits. A prefix
    // needs at least one hex digit after it. So "0" alone takes the decimal branch, while "0x"
    // alone matches neither branch.
    static const std::wregex Form(L"^ *([+-]?)(?:(\\$|0[xX]|[xX])([0-9a-fA-F]+)|([0-9]+))$");
    // Any character outside ASCII fails the character classes whatever the width of wchar_t. An
    // embedded NUL is kept in the wide string and fails the final anchor.
    const std::wstring wide = text.toStdWString();
    std::wsmatch m;
    if (!std::regex_match(wide, m, Form))
        return std::nullopt;
    // With no sign, m[1] is empty, so only an explicit "-" negates.
    const bool negative = m[1] == L"-";
    if (m[2].matched) {
        const std::wstring digits = m[3];
        // The limit counts hex digits, not value, so "$0FFFFFFFF" fails even though its value
        // fits.
        if (digits.size() > 8)
            return std::nullopt;
        // Eight hex digits are at most FFFFFFFF, which always fits unsigned long.
        const std::uint32_t bits = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
        // The negation is done on unsigned bits so it cannot overflow. For -$FFFFFFFF, ~0xFFFFFFFF
        // + 1 gives 1. For -$80000000, the result stays 0x80000000, which reinterprets as the
        // smallest int32.
        return std::bit_cast<std::int32_t>(negative ? ~bits + 1u : bits);
    }
    std::wstring digits = m[4];
    // When every digit is zero, find_first_not_of returns npos and the min keeps one digit, so
    // "000" becomes "0". Likewise "000000000002147483647" becomes "2147483647".
    digits.erase(0, std::min(digits.find_first_not_of(L'0'), digits.size() - 1));
    const std::wstring limit = negative ? L"2147483648" : L"2147483647";
    // Lengths are compared first. For equal lengths, string order is numeric order. For example,
    // "2147483648" passes against the negative limit but fails against the positive one.
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        return std::nullopt;
    // The magnitude is at most 2147483648, which fits long long. Its negation is exactly the
    // smallest int32, so the cast keeps the value.
    const long long magnitude = std::stoll(digits);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Random texts lean towards the characters the rules are about, and half of them are
// built from the parts of a number so that valid texts and near misses are common.
class TextSource {
public:
    // A fixed seed makes every run draw the same texts, so a failing text can be reproduced.
    explicit TextSource(std::uint32_t seed) : engine_(seed) {}

    QString Next() { return Pick(2) == 0 ? Loose() : Shaped(); }

private:
    // One draw in eight comes from Rare, and a tenth of those is any UTF-16 code unit, lone
    // surrogates included. Common repeats digits so that they come up more often.
    QChar AnyChar() {
        static const QString Common = QStringLiteral("0123456789012345 +-$xX0abcdefABCDEF");
        static const QString Rare = QStringLiteral("\t.,_gGzZ%1\u00A0\uFF11\u0663\u2212");
        if (Pick(8) == 0)
            return Pick(10) == 0 ? QChar(char16_t(Pick(0x10000))) : Rare.at(Pick(Rare.size()));
        return Common.at(Pick(Common.size()));
    }

    // The length is 0 to 11, so the empty text is drawn too.
    QString Loose() {
        QString s;
        for (int n = Pick(12); n > 0; --n)
            s += AnyChar();
        return s;
    }

    // The empty entries in Signs and Prefixes are repeated so that texts without a sign or prefix
    // are more likely. The sign list includes combinations the rules reject.
    QString Shaped() {
        static const QStringList Signs = {"", "", "+", "-", "+-", " -", "--"};
        static const QStringList Prefixes = {"",   "",   "",  "$",  "x",  "X",
                                             "0x", "0X", "0", "$$", "0x$"};
        static const QString Hex = QStringLiteral("0123456789abcdefABCDEF");
        QString s(Pick(3), u' ');
        s += Signs.at(Pick(Signs.size()));
        const QString prefix = Prefixes.at(Pick(Prefixes.size()));
        s += prefix;
        // The prefix "0" is followed by decimal digits, making a leading zero rather than a hex
        // form.
        const bool hex = !prefix.isEmpty() && prefix != u"0";
        // The count may be zero, which leaves a prefix or sign standing alone.
        for (int n = Pick(hex ? 10 : 12); n > 0; --n)
            s += hex ? Hex.at(Pick(Hex.size())) : QChar(u'0' + Pick(10));
        // One shaped text in five gets a stray character at the end, turning many valid forms into
        // near misses.
        if (Pick(5) == 0)
            s += AnyChar();
        return s;
    }

    // Returns a uniform value from 0 to bound - 1, so bound must be at least 1.
    int Pick(qsizetype bound) {
        return std::uniform_int_distribution<int>(0, int(bound) - 1)(engine_);
    }

    std::mt19937 engine_;
};

void Row(const char* name, const QString& first, const QString& second) {
    QTest::newRow(name) << first << second;
}

} // namespace

class TestConversion : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void messageQuotesWholeText_data();
    void messageQuotesWholeText();
    void errorIsAnException();
    void agreesWithModelOnRandomTexts();
};

// Invalid rows carry 0 as their value. rules() never reads it and compares the message instead.
void TestConversion::rules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    const auto ok = [](const char* name, const QString& text, int value) {
        QTest::newRow(name) << text << true << value;
    };
    const auto bad = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << 0;
    };
    ok("digits", "12", 12);
    ok("zero", "0", 0);
    ok("leading blank", " 12", 12);
    ok("many leading blanks", "     7", 7);
    ok("blank before sign", "  -5", -5);
    ok("plus", "+12", 12);
    ok("minus", "-12", -12);
    ok("minus zero", "-0", 0);
    ok("leading zeros", "007", 7);
    ok("many zeros past 10 digits", "000000000002147483647", 2147483647);
    ok("largest", "2147483647", 2147483647);
    ok("plus largest", "+2147483647", 2147483647);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit int.
    ok("smallest", "-2147483648", -2147483647 - 1);
    ok("smallest with zeros", "-002147483648", -2147483647 - 1);
    ok("dollar hex", "$7FFFFFFF", 2147483647);
    ok("dollar all ones", "$FFFFFFFF", -1);
    ok("dollar top bit", "$80000000", -2147483647 - 1);
    ok("x lower", "x1F", 31);
    ok("X upper", "X1f", 31);
    ok("0x", "0x1F", 31);
    ok("0X mixed case", "0X1f", 31);
    ok("hex one digit", "$a", 10);
    ok("hex eight digits", "$0000000F", 15);
    ok("minus hex", "-$10", -16);
    // $FFFFFFFF is -1 as 32-bit bits, so negating it gives 1.
    ok("minus hex all ones", "-$FFFFFFFF", 1);
    ok("minus hex top bit", "-$80000000", -2147483647 - 1);
    ok("plus hex", "+0x10", 16);
    ok("blanks sign hex", "  -x1", -1);
    bad("empty", "");
    bad("blanks only", "   ");
    bad("trailing blank", "12 ");
    bad("tab before", "\t12");
    bad("no-break space before", QStringLiteral("\u00A012"));
    bad("two signs", "+-1");
    bad("double minus", "--1");
    bad("blank after sign", "- 1");
    bad("sign only", "-");
    bad("past largest", "2147483648");
    bad("plus past largest", "+2147483648");
    bad("past smallest", "-2147483649");
    bad("eleven digits", "10000000000");
    bad("far past largest", "99999999999999999999");
    bad("nine hex digits", "$100000000");
    bad("nine hex digits with zero", "$0FFFFFFFF");
    bad("0x alone", "0x");
    bad("dollar alone", "$");
    bad("x alone", "x");
    bad("minus dollar alone", "-$");
    bad("hex digit in decimal", "1F");
    bad("not a hex digit", "$1G");
    bad("two prefixes", "$0x1");
    bad("double dollar", "$$1");
    bad("prefix after blank", "$ 1");
    bad("sign after prefix", "$-1");
    bad("full-width digits", QStringLiteral("\uFF11\uFF12"));
    bad("arabic-indic digit", QStringLiteral("\u0663"));
    bad("minus sign U+2212", QStringLiteral("\u22121"));
    bad("decimal point", "1.0");
    bad("thousands separator", "1,000");
    bad("exponent", "1e3");
    // The explicit length keeps the trailing NUL, where a plain literal would end before it.
    bad("embedded NUL", QString::fromUtf16(u"12\0", 3));
    bad("letters", "abc");
}

void TestConversion::rules() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const Outcome outcome = Convert(text);
    QCOMPARE(outcome.Value.has_value(), valid);
    if (valid)
        QCOMPARE(*outcome.Value, value);
    else
        QCOMPARE(outcome.Message, MessageFor(text));
}

// The messages are written out here, not built, so the format itself is checked once.
void TestConversion::messageQuotesWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    Row("empty", "", "'''' is not a valid integer value");
    Row("word", "abc", "''abc'' is not a valid integer value");
    Row("blanks kept", " 1 ", "'' 1 '' is not a valid integer value");
    Row("placeholder-like", "%1%2", "''%1%2'' is not a valid integer value");
    Row("apostrophe", "o'k", "''o'k'' is not a valid integer value");
    Row("non-ASCII", QStringLiteral("dvě stě"),
        QStringLiteral("''dvě stě'' is not a valid integer value"));
}

void TestConversion::messageQuotesWholeText() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QCOMPARE(Convert(text).Message, message);
}

void TestConversion::errorIsAnException() {
    const QString text = QStringLiteral("šest");
    try {
        StrToInt(text);
        QFAIL("no exception");
    } catch (const std::exception& e) {
        QVERIFY(dynamic_cast<const EConvertError*>(&e));
        QCOMPARE(QByteArray(e.what()), MessageFor(text).toUtf8());
    }
}

// Each text must give the same optional value as the model. Rejected texts must also carry the
// exact message, and the failing text is printed.
void TestConversion::agreesWithModelOnRandomTexts() {
    TextSource source(20240917);
    int valid = 0;
    int negativeHex = 0;
    for (int i = 0; i < 6000; ++i) {
        const QString text = source.Next();
        const Outcome outcome = Convert(text);
        const std::optional<std::int32_t> expected = ModelValue(text);
        QVERIFY2(outcome.Value == expected, qPrintable(QStringLiteral("text \"%1\"").arg(text)));
        if (!expected) {
            QCOMPARE(outcome.Message, MessageFor(text));
            continue;
        }
        ++valid;
        // Adding the bool counts valid texts containing a minus and a hex prefix character
        // anywhere in them. This is a rough measure of how often negative hex is reached.
        negativeHex += text.contains(u'-') &&
                       (text.contains(u'$') || text.contains(u'x') || text.contains(u'X'));
    }
    // The source must reach both sides of the rules for the comparison to mean anything.
    QVERIFY2(valid > 1000 && valid < 5000, qPrintable(QString::number(valid)));
    QVERIFY(negativeHex > 50);
}

// Conversion needs no widgets, so a GUI-less application runs the slots.
QTEST_GUILESS_MAIN(TestConversion)
#include "tst_platform_conversion.moc"
