// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spelling.h"

#include <cstring>
#include <stdexcept>

std::array<std::u16string_view, 91> NumberWords{};

namespace {

// Every word and joining text fits in one block of this many characters. Appending a
// whole block, whatever the text's length, is a copy of constant size that compiles to a
// few vector moves; a copy of the exact length costs a library call, and about ten of
// those made up most of the time of a spelling.
constexpr std::size_t BlockLength = 16;

struct Piece {
    std::array<char16_t, BlockLength> Text{};
    std::size_t Length = 0;
};

constexpr Piece MakePiece(std::u16string_view text) {
    Piece piece;
    for (std::size_t i = 0; i < text.size(); ++i)
        piece.Text[i] = text[i];
    piece.Length = text.size();
    return piece;
}

constexpr Piece MillionText = MakePiece(u" million, ");
constexpr Piece ThousandText = MakePiece(u" thousand, ");
constexpr Piece HundredAndText = MakePiece(u" hundred and ");
constexpr Piece HundredText = MakePiece(u" hundred");
constexpr Piece HyphenText = MakePiece(u"-");

// NumberWords as blocks, made from it by FillNumberWords.
std::array<Piece, 91> WordPieces{};

// The spelling is written into a buffer with room for one block past the longest spelling;
// End is where the next piece goes. Each step takes the end and hands back the new one, so
// that the end stays in a register: kept in a member next to the buffer, it was stored and
// loaded again around every block, since a block copy might as well have written it.
using End = char16_t*;

// Copies the piece as a whole block, but counts it in only when the number wants it; a
// piece left out adds no length, and the next piece overwrites it. The choice of each
// piece is a coin toss on the digits of a random number, which a branch predictor often
// loses; copying every piece came out a little faster than branching on each for long
// numbers, and even for short ones. The length is counted in through a mask of all ones
// or all zeros: written as a choice, the compiler turned it back into branches.
End AddIf(End end, bool wanted, const Piece& piece) {
    std::memcpy(end, piece.Text.data(), sizeof piece.Text);
    const std::size_t all = 0 - static_cast<std::size_t>(wanted);
    return end + (piece.Length & all);
}

// A decimal digit, of the type that indexes the vocabulary.
using Digit = std::size_t;

// d[1] is the units digit, d[2] the tens and so on up to d[7], the millions.
using Digits = std::array<Digit, 8>;

// Each digit comes from its own division rather than from the quotient of the one below:
// divisions by constants become multiplications, and these run side by side instead of as
// a chain of seven.
Digits SplitDigits(std::int32_t n) {
    const auto u = static_cast<std::uint32_t>(n);
    return {0,
            u % 10,
            u / 10 % 10,
            u / 100 % 10,
            u / 1'000 % 10,
            u / 10'000 % 10,
            u / 100'000 % 10,
            u / 1'000'000};
}

const Piece& UnitsWord(Digit u) { return WordPieces[u]; }
const Piece& TeenWord(Digit u) { return WordPieces[10 + u]; }
const Piece& TensWord(Digit t) { return WordPieces[10 * t]; }

// A hundreds digit with the two digits below it: "five hundred and " or "five hundred";
// nothing when the hundreds digit is zero.
End AddHundreds(End out, Digit hundreds, Digit tens, Digit units) {
    out = AddIf(out, hundreds > 0, UnitsWord(hundreds));
    return AddIf(out, hundreds > 0, tens + units > 0 ? HundredAndText : HundredText);
}

// The words of a tens and a units digit; nothing when both are zero.
End AddTens(End out, Digit tens, Digit units) {
    out = AddIf(out, tens == 1, TeenWord(units));
    out = AddIf(out, tens >= 2, TensWord(tens));
    out = AddIf(out, tens >= 2 && units > 0, HyphenText);
    return AddIf(out, tens != 1 && units > 0, UnitsWord(units));
}

End AddMillionsPart(End out, const Digits& d) {
    out = AddIf(out, d[7] > 0, UnitsWord(d[7]));
    return AddIf(out, d[7] > 0, MillionText);
}

End AddThousandsPart(End out, const Digits& d) {
    out = AddTens(out, d[5], d[4]);
    return AddIf(out, d[6] + d[5] + d[4] > 0, ThousandText);
}

// The throws live out of line, so that the making of their messages stays out of the way
// of the spelling itself.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowOutOfRange(std::int32_t n) {
    throw std::out_of_range("SpellNumber: " + std::to_string(n) +
                            " is outside the range 0..9999999");
}

[[noreturn, gnu::noinline, gnu::cold]] void ThrowNotFilled() {
    throw std::logic_error("SpellNumber: the number words have not been filled yet");
}

} // namespace

void FillNumberWords() {
    constexpr std::array<std::u16string_view, 20> belowTwenty = {
        u"zero",     u"one",     u"two",     u"three",     u"four",     u"five",    u"six",
        u"seven",    u"eight",   u"nine",    u"ten",       u"eleven",   u"twelve",  u"thirteen",
        u"fourteen", u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
    constexpr std::array<std::u16string_view, 8> tens = {
        u"twenty", u"thirty", u"forty", u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};
    for (std::size_t i = 0; i < belowTwenty.size(); ++i)
        NumberWords[i] = belowTwenty[i];
    for (std::size_t t = 2; t <= 9; ++t)
        NumberWords[10 * t] = tens[t - 2];
    for (std::size_t i = 0; i < NumberWords.size(); ++i)
        WordPieces[i] = MakePiece(NumberWords[i]);
}

std::u16string SpellNumber(std::int32_t N) {
    if (N < 0 || N > 9'999'999)
        ThrowOutOfRange(N);
    if (NumberWords[0].empty())
        ThrowNotFilled();

    // Below twenty every part but the tens part is empty, and that is one word: the units
    // word of N (zero included) or the teen word of its units digit. Made straight from the
    // table it costs what any copy of a word costs, where the pieces below would double that
    // for the numbers a learner at the slider's low end sees all the time.
    if (N < 20) {
        const auto n = static_cast<Digit>(N);
        const Piece& word = n < 10 ? UnitsWord(n) : TeenWord(n - 10);
        return {word.Text.data(), word.Length};
    }

    const Digits d = SplitDigits(N);
    char16_t text[MaxSpellingLength + BlockLength];
    End end = text;
    // Below a thousand the first three parts are empty; the test costs nothing when numbers
    // of one length come in a row, and it spares short numbers seven blocks.
    if (N >= 1'000) {
        end = AddMillionsPart(end, d);
        end = AddHundreds(end, d[6], d[5], d[4]); // the high hundreds, of the thousands group
        end = AddThousandsPart(end, d);
    }
    end = AddHundreds(end, d[3], d[2], d[1]);
    // The tens part. Its one other case, "zero" for the number 0, was spelled above.
    end = AddTens(end, d[2], d[1]);
    return {text, static_cast<std::size_t>(end - text)};
}
