// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spelling.h"

#include <cstring>
#include <stdexcept>

std::array<std::u16string_view, 91> NumberWords{};

namespace {

// Every word and joining text fits in one block of this many characters. Appending a
// whole block, whatever the text's length, is a copy of constant size that compiles
// to a few vector moves; a copy of the exact length costs a library call, and about
// ten of those made up most of the time of a spelling.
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

// A spelling under construction, in a buffer with room for one block past the
// longest spelling.
class Spelling {
public:
    void Append(const Piece& piece) {
        std::memcpy(text_ + length_, piece.Text.data(), sizeof piece.Text);
        length_ += piece.Length;
    }
    std::u16string Result() const { return {text_, length_}; }

private:
    char16_t text_[MaxSpellingLength + BlockLength];
    std::size_t length_ = 0;
};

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

const Piece& UnitsWord(Digit u) { return WordPieces[u]; }
const Piece& TeenWord(Digit u) { return WordPieces[10 + u]; }
const Piece& TensWord(Digit t) { return WordPieces[10 * t]; }

// A hundreds digit with the two digits below it: "five hundred and " or "five hundred".
void AppendHundreds(Spelling& out, Digit hundreds, Digit tens, Digit units) {
    if (hundreds == 0)
        return;
    out.Append(UnitsWord(hundreds));
    out.Append(tens + units > 0 ? HundredAndText : HundredText);
}

// The words of a tens and a units digit; nothing when both are zero.
void AppendTens(Spelling& out, Digit tens, Digit units) {
    if (tens == 1) {
        out.Append(TeenWord(units));
    } else if (tens >= 2) {
        out.Append(TensWord(tens));
        if (units > 0) {
            out.Append(HyphenText);
            out.Append(UnitsWord(units));
        }
    } else if (units > 0) {
        out.Append(UnitsWord(units));
    }
}

void AppendMillionsPart(Spelling& out, const Digits& d) {
    if (d[7] > 0) {
        out.Append(UnitsWord(d[7]));
        out.Append(MillionText);
    }
}

void AppendThousandsPart(Spelling& out, const Digits& d) {
    if (d[6] + d[5] + d[4] == 0)
        return;
    AppendTens(out, d[5], d[4]);
    out.Append(ThousandText);
}

void AppendTensPart(Spelling& out, const Digits& d, bool isZero) {
    if (isZero)
        out.Append(UnitsWord(0));
    else
        AppendTens(out, d[2], d[1]);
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
        throw std::out_of_range("SpellNumber: " + std::to_string(N) +
                                " is outside the range 0..9999999");
    if (NumberWords[0].empty())
        throw std::logic_error("SpellNumber: the number words have not been filled yet");

    const Digits d = SplitDigits(N);
    Spelling result;
    AppendMillionsPart(result, d);
    AppendHundreds(result, d[6], d[5], d[4]); // the high hundreds, of the thousands group
    AppendThousandsPart(result, d);
    AppendHundreds(result, d[3], d[2], d[1]);
    AppendTensPart(result, d, N == 0);
    return result.Result();
}
