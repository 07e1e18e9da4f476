#include "spelling.h"

#include <stdexcept>

std::array<std::u16string_view, 91> NumberWords{};

namespace {

constexpr std::u16string_view MillionText = u" million, ";
constexpr std::u16string_view ThousandText = u" thousand, ";
constexpr std::u16string_view HundredAndText = u" hundred and ";
constexpr std::u16string_view HundredText = u" hundred";
constexpr std::u16string_view HyphenText = u"-";

// A decimal digit, of the type that indexes the vocabulary.
using Digit = std::size_t;

// d[1] is the units digit, d[2] the tens and so on up to d[7], the millions.
using Digits = std::array<Digit, 8>;

Digits SplitDigits(std::int32_t n) {
    Digits d{};
    for (std::size_t i = 1; i <= 7; ++i) {
        d[i] = static_cast<Digit>(n % 10);
        n /= 10;
    }
    return d;
}

std::u16string_view UnitsWord(Digit u) { return NumberWords[u]; }
std::u16string_view TeenWord(Digit u) { return NumberWords[10 + u]; }
std::u16string_view TensWord(Digit t) { return NumberWords[10 * t]; }

// A hundreds digit with the two digits below it: "five hundred and " or "five hundred".
void AppendHundreds(std::u16string& out, Digit hundreds, Digit tens, Digit units) {
    if (hundreds == 0)
        return;
    out += UnitsWord(hundreds);
    out += (tens + units > 0) ? HundredAndText : HundredText;
}

// The words of a tens and a units digit; nothing when both are zero.
void AppendTens(std::u16string& out, Digit tens, Digit units) {
    if (tens == 1) {
        out += TeenWord(units);
    } else if (tens >= 2) {
        out += TensWord(tens);
        if (units > 0) {
            out += HyphenText;
            out += UnitsWord(units);
        }
    } else if (units > 0) {
        out += UnitsWord(units);
    }
}

void AppendMillionsPart(std::u16string& out, const Digits& d) {
    if (d[7] > 0) {
        out += UnitsWord(d[7]);
        out += MillionText;
    }
}

void AppendThousandsPart(std::u16string& out, const Digits& d) {
    if (d[6] + d[5] + d[4] == 0)
        return;
    AppendTens(out, d[5], d[4]);
    out += ThousandText;
}

void AppendTensPart(std::u16string& out, const Digits& d, bool isZero) {
    if (isZero)
        out += UnitsWord(0);
    else
        AppendTens(out, d[2], d[1]);
}

} // namespace

void FillNumberWords() {
    constexpr std::array<std::u16string_view, 20> belowTwenty = {
        u"zero",    u"one",     u"two",       u"three",    u"four",
        u"five",    u"six",     u"seven",     u"eight",    u"nine",
        u"ten",     u"eleven",  u"twelve",    u"thirteen", u"fourteen",
        u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
    constexpr std::array<std::u16string_view, 8> tens = {
        u"twenty", u"thirty", u"forty", u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};
    for (std::size_t i = 0; i < belowTwenty.size(); ++i)
        NumberWords[i] = belowTwenty[i];
    for (std::size_t t = 2; t <= 9; ++t)
        NumberWords[10 * t] = tens[t - 2];
}

std::u16string SpellNumber(std::int32_t N) {
    if (N < 0 || N > 9'999'999)
        throw std::out_of_range("SpellNumber: " + std::to_string(N) +
                                " is outside the range 0..9999999");
    if (NumberWords[0].empty())
        throw std::logic_error("SpellNumber: the number words have not been filled yet");

    const Digits d = SplitDigits(N);
    std::u16string result;
    result.reserve(MaxSpellingLength);
    AppendMillionsPart(result, d);
    AppendHundreds(result, d[6], d[5], d[4]); // the high hundreds, of the thousands group
    AppendThousandsPart(result, d);
    AppendHundreds(result, d[3], d[2], d[1]);
    AppendTensPart(result, d, N == 0);
    return result;
}
