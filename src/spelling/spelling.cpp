// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spelling.h"

#include <cstring>
#include <stdexcept>

std::array<std::u16string_view, 91> NumberWords{};

namespace {

// The longest spelling of two digits, "seventy-seven" and the like.
constexpr std::size_t TwoDigitsLength = 13;

// Every word and joining text fits in one block of this many characters. Appending a
// whole block, whatever the text's length, is a copy of constant size that compiles to a
// few vector moves; a copy of the exact length costs a library call, and about ten of
// those made up most of the time of a spelling.
constexpr std::size_t BlockLength = 16;

// A block is 32 bytes, so that the block of a word is found by shifting its index; with
// the length stored next to the text the step was 40 bytes, which took a multiplication.
struct alignas(32) Block {
    std::array<char16_t, BlockLength> Text{};
};
static_assert(sizeof(Block) == 32);

constexpr Block MakeBlock(std::u16string_view text) {
    Block block;
    for (std::size_t i = 0; i < text.size(); ++i)
        block.Text[i] = text[i];
    return block;
}

constexpr std::u16string_view MillionText = u" million, ";
constexpr std::u16string_view ThousandText = u" thousand, ";
constexpr std::u16string_view HundredAndText = u" hundred and ";
constexpr std::u16string_view HundredText = u" hundred";
constexpr std::u16string_view HyphenText = u"-";

constexpr Block MillionBlock = MakeBlock(MillionText);
constexpr Block ThousandBlock = MakeBlock(ThousandText);
// " hundred" is the start of " hundred and ", so one block serves both joining texts: it is
// counted in up to the one that the two digits below the hundreds call for.
static_assert(HundredAndText.substr(0, HundredText.size()) == HundredText);
constexpr Block HundredBlock = MakeBlock(HundredAndText);

// NumberWords as blocks, made from it by FillNumberWords, and their lengths. The block of a
// tens word holds the hyphen after the word, and the hyphen is counted in only when a units
// word follows; that saves a piece of its own for the hyphen. The word "zero" is never a
// piece: the number 0 is spelled straight from the table, and in a longer number a zero
// digit has no word. So the length kept for index 0 is 0, and the piece of a zero digit
// counts in nothing without a test of its own.
std::array<Block, 91> WordBlocks{};
std::array<std::uint8_t, 91> WordLengths{};

// The spelling is written into storage with room for one block past its longest possible end
// (see WriteSpelling); End is where the next piece goes. Each step takes the end and hands back
// the new one, so that the end stays in a register: kept in a member next to the storage, it
// was stored and loaded again around every block, since a block copy might as well have
// written it.
using End = char16_t*;

// All ones when wanted, all zeros when not: a length and-ed with it is counted in or left
// out without a branch. Written as a choice, the compiler turned it back into branches.
std::size_t Mask(bool wanted) { return 0 - static_cast<std::size_t>(wanted); }

// Copies the first Chars characters of the block, but counts in only the given length, and
// that only when the number wants the piece; a piece left out adds no length, and the next
// piece overwrites it. The choice of each piece is a coin toss on the digits of a random
// number, which a branch predictor often loses; copying every piece came out faster than
// branching on each, for long numbers and short ones.
template <std::size_t Chars = BlockLength>
End AddIf(End end, bool wanted, const Block& block, std::size_t length) {
    static_assert(Chars <= BlockLength);
    std::memcpy(end, block.Text.data(), Chars * sizeof(char16_t));
    return end + (length & Mask(wanted));
}

// A decimal digit, of the type that indexes the vocabulary.
using Digit = std::size_t;

// d[1] is the units digit, d[2] the tens and so on up to d[7], the millions.
using Digits = std::array<Digit, 8>;

// A digit is the number divided by its place value, less ten times the number divided by the
// next place value. Each quotient comes straight from the number, and a division by a constant
// is a multiplication: six of them, side by side, where a division and a remainder per digit
// took twice as many.
Digits SplitDigits(std::int32_t n) {
    const auto u = static_cast<std::uint32_t>(n);
    const std::uint32_t q1 = u / 10;
    const std::uint32_t q2 = u / 100;
    const std::uint32_t q3 = u / 1'000;
    const std::uint32_t q4 = u / 10'000;
    const std::uint32_t q5 = u / 100'000;
    const std::uint32_t q6 = u / 1'000'000;
    return {0, u - 10 * q1, q1 - 10 * q2, q2 - 10 * q3, q3 - 10 * q4, q4 - 10 * q5, q5 - 10 * q6,
            q6};
}

// The longest units word ("three", "seven", "eight") has five characters, so half a block
// holds any of them, and half a block is a single vector move.
constexpr std::size_t UnitsWordChars = BlockLength / 2;

// The units word of a digit; nothing for 0, whose piece has length 0.
End AddUnitsWord(End out, Digit u) {
    return AddIf<UnitsWordChars>(out, true, WordBlocks[u], WordLengths[u]);
}

// A hundreds digit with the two digits below it: "five hundred and " or "five hundred";
// nothing when the hundreds digit is zero.
End AddHundreds(End out, Digit hundreds, Digit tens, Digit units) {
    out = AddUnitsWord(out, hundreds);
    const std::size_t joining = tens + units > 0 ? HundredAndText.size() : HundredText.size();
    return AddIf(out, hundreds > 0, HundredBlock, joining);
}

// The words of a tens and a units digit; nothing when both are zero. Inlined by force: as a
// call of its own, made from two places, it cost more than its work, in moving the digits
// and the end between registers.
[[gnu::always_inline]] inline End AddTens(End out, Digit tens, Digit units) {
    // The teen word (index 10 + units, when the tens digit is 1) and the tens word (index
    // 10 * tens, from 2 up) are never both wanted, so they are one piece, whose index is
    // 10 * tens + units for the teens and 10 * tens for the rest. Its block carries the
    // hyphen of a tens word, counted in when a units word follows. A tens digit of 0 gives
    // index 0, whose length is 0.
    const std::size_t teen = Mask(tens == 1);
    const Digit index = 10 * tens + (units & teen);
    const std::size_t hyphen = tens >= 2 && units > 0 ? HyphenText.size() : 0;
    out = AddIf(out, true, WordBlocks[index], WordLengths[index] + hyphen);
    return AddIf<UnitsWordChars>(out, true, WordBlocks[units], WordLengths[units] & ~teen);
}

End AddMillionsPart(End out, const Digits& d) {
    out = AddUnitsWord(out, d[7]);
    return AddIf(out, d[7] > 0, MillionBlock, MillionText.size());
}

// The words of the two lower thousands digits and " thousand, ", which is wanted when any of
// the three thousands digits is not zero; the caller says whether that is so, and whether the
// number has a ten-thousands digit: below ten thousand, the words are the units word alone.
End AddThousandsPart(End out, const Digits& d, bool wanted, bool tens) {
    out = tens ? AddTens(out, d[5], d[4]) : AddUnitsWord(out, d[4]);
    return AddIf(out, wanted, ThousandBlock, ThousandText.size());
}

// The longest spellings of numbers below a thousand, below a hundred thousand and below a
// million: 373, 77,373 and 373,373, made of the longest words of each piece.
constexpr std::size_t LongestUnitsWord = 5; // "three", "seven", "eight"
constexpr std::size_t LongestBelowThousand =
    LongestUnitsWord + HundredAndText.size() + TwoDigitsLength;
constexpr std::size_t LongestBelowHundredThousand =
    TwoDigitsLength + ThousandText.size() + LongestBelowThousand;
constexpr std::size_t LongestBelowMillion =
    LongestBelowThousand + ThousandText.size() + LongestBelowThousand;
static_assert(LongestUnitsWord + MillionText.size() + LongestBelowMillion == MaxSpellingLength);

// Makes the string that is returned, with room for the given number of characters, and lets
// write put the pieces straight into its storage; the string's length is then set to where
// write left the end. Written into a buffer of our own first, the text had to be copied into a
// new string afterwards, which took a sixth to a fifth of the time of a spelling. Writing into a
// string's own storage takes resize_and_overwrite, new in C++23, which is why this one
// library is built as C++23.
template <typename Write> std::u16string WriteSpelling(std::size_t room, Write write) {
    std::u16string text;
    text.resize_and_overwrite(room, [&write](char16_t* begin, std::size_t) {
        return static_cast<std::size_t>(write(begin) - begin);
    });
    return text;
}

// The most characters that a string of the GNU library holds in the object itself, with no
// allocation (std::u16string().capacity(), which not every compiler can work out as a constant).
// With another library the spelling of a word this short stays the same; only its string might
// then be allocated.
constexpr std::size_t InObjectLength = 7;
static_assert(InObjectLength <= BlockLength);

// The longest word, "seventeen".
constexpr std::size_t LongestWord = 9;

// A spelling of one word: the number 0, the units and the teens, and the tens from twenty to
// ninety when they stand alone. A word short enough to be held in the string object itself is
// copied there with a copy of constant length, which needs no call; the rest get an
// allocation like any longer spelling.
[[gnu::noinline]] std::u16string SpellWord(std::size_t index) {
    const std::size_t length = NumberWords[index].size();
    const Block& word = WordBlocks[index];
    if (length <= InObjectLength)
        return WriteSpelling(InObjectLength, [&word, length](End begin) {
            std::memcpy(begin, word.Text.data(), InObjectLength * sizeof(char16_t));
            return begin + length;
        });
    return WriteSpelling(LongestWord + BlockLength,
                         [&word, length](End end) { return AddIf(end, true, word, length); });
}

// The longest tens word with its hyphen, "seventy-", has eight characters: half a block.
constexpr std::size_t TensWordChars = BlockLength / 2;

// Twenty-one to ninety-nine, but for the tens alone: a tens word, "-" and a units word, with
// none of the choices of the whole tens part, which a number of two digits of its own does not
// need. A function of its own, whose few registers make a shorter entry and exit than those of
// the five pieces; at two digits that difference is a good part of all the work beyond the
// making of the string.
[[gnu::noinline]] std::u16string SpellTensAndUnits(std::int32_t N) {
    return WriteSpelling(TwoDigitsLength + BlockLength, [N](End end) {
        const auto n = static_cast<Digit>(N);
        const Digit tens = n / 10;
        const Digit units = n % 10;
        // The block of a tens word carries the hyphen after it.
        const Digit index = 10 * tens;
        end = AddIf<TensWordChars>(end, true, WordBlocks[index],
                                   WordLengths[index] + HyphenText.size());
        return AddUnitsWord(end, units);
    });
}

// A hundred and up: the five pieces. Out of line, so that shorter numbers do not pay for this
// one's stack frame.
[[gnu::noinline]] std::u16string SpellPieces(std::int32_t N) {
    // Room for the longest spelling of a number of N's size rather than of any number, so that
    // the string takes about as much memory as its text needs, as a copy of it would.
    const std::size_t longest = N < 1'000       ? LongestBelowThousand
                                : N < 100'000   ? LongestBelowHundredThousand
                                : N < 1'000'000 ? LongestBelowMillion
                                                : MaxSpellingLength;
    return WriteSpelling(longest + BlockLength, [N](End end) {
        const Digits d = SplitDigits(N);
        // Below a thousand the first three parts are empty, below a hundred thousand the
        // first two and below a million the first. The tests cost nothing when numbers of
        // one length come in a row, and they spare shorter numbers the pieces of the parts
        // they do not have; the pieces' own tests would leave those out anyway.
        if (N >= 1'000) {
            // From a thousand to a million the thousands digits are never all zero; from a
            // million up they can be, as in 1,000,000, which has no thousands part.
            bool thousands = true;
            if (N >= 100'000) {
                if (N >= 1'000'000) {
                    end = AddMillionsPart(end, d);
                    thousands = d[6] + d[5] + d[4] > 0;
                }
                end = AddHundreds(end, d[6], d[5], d[4]); // the high hundreds, of the thousands
            }
            end = AddThousandsPart(end, d, thousands, N >= 10'000);
        }
        end = AddHundreds(end, d[3], d[2], d[1]);
        // The tens part. Its one other case, "zero" for the number 0, is spelled as a word.
        return AddTens(end, d[2], d[1]);
    });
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
    for (std::size_t i = 0; i < NumberWords.size(); ++i) {
        WordBlocks[i] = MakeBlock(NumberWords[i]);
        WordLengths[i] = static_cast<std::uint8_t>(NumberWords[i].size());
    }
    WordLengths[0] = 0;
    for (std::size_t t = 2; t <= 9; ++t)
        WordBlocks[10 * t].Text[NumberWords[10 * t].size()] = HyphenText[0];
}

// No stack guard here: this function has no buffer of its own, and the strings it hands on are
// made in the caller's storage. The compiler guarded it all the same, for the array inside the
// strings it passes through, at 8 or 9 instructions a call: an eighth of a one-word spelling,
// with its copy and its release counted in, and more than the spelling of two digits has to
// spare.
__attribute__((no_stack_protector)) std::u16string SpellNumber(std::int32_t N) {
    if (N < 0 || N > 9'999'999)
        ThrowOutOfRange(N);
    if (NumberWords[0].empty())
        ThrowNotFilled();
    const auto n = static_cast<std::uint32_t>(N);

    // Below twenty every part but the tens part is empty, and that is one word: the units
    // word of N (zero included) or the teen word of its units digit, which both sit at index
    // N. So is the tens part of a multiple of ten below a hundred, the tens word at index N.
    if (n < 100) {
        if (n < 20 || n % 10 == 0)
            return SpellWord(n);
        return SpellTensAndUnits(N);
    }
    return SpellPieces(N);
}
