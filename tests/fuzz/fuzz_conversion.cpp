// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrToInt against a second model of the conversion rules, written as a state machine
// over the characters, on arbitrary UTF-16 text: the value or the failure must agree, and
// a failure must carry the message with the whole text.
#include "conversion.h"
#include "exception.h"
#include "fuzzinput.h"

#include <optional>

namespace {

// States of the model as it reads one character at a time; Rejected is final, and Convert stops at
// the first character that leads there.
enum class State { Blanks, AfterSign, AfterZero, Decimal, AfterPrefix, Hex, Rejected };

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Only called on characters IsHexDigit accepts; OR-ing 0x20 folds 'A'..'F' onto 'a'..'f', so 'C'
// gives 12.
unsigned HexValue(char16_t c) { return c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10; }

bool IsPrefix(char16_t c) { return c == u'$' || c == u'x' || c == u'X'; }

class Model {
public:
    // A fresh Model is needed for each text, since the state and the digits read so far are never
    // reset. Returns the value, or nullopt where StrToInt must throw.
    std::optional<std::int32_t> Convert(const std::u16string& text) {
        for (char16_t c : text) {
            state_ = Next(c);
            if (state_ == State::Rejected)
                return std::nullopt;
        }
        return Result();
    }

private:
    State Next(char16_t c) {
        const bool digit = c >= u'0' && c <= u'9';
        switch (state_) {
        // Blanks count only before the sign or the number: a sign leaves Blanks, so a blank or a
        // second sign after it is rejected, as is any trailing blank.
        case State::Blanks:
            if (c == u' ')
                return State::Blanks;
            if (c == u'+' || c == u'-') {
                negative_ = c == u'-';
                return State::AfterSign;
            }
            [[fallthrough]];
        case State::AfterSign:
            if (IsPrefix(c))
                return State::AfterPrefix;
            // A leading zero is kept apart so that an x can still follow it as a prefix; "0$" is
            // rejected.
            if (c == u'0')
                return State::AfterZero;
            return digit ? AddDecimal(c) : State::Rejected;
        case State::AfterZero:
            if (c == u'x' || c == u'X')
                return State::AfterPrefix;
            // After a leading zero more digits go on in decimal, so "007" gives 7.
            [[fallthrough]];
        case State::Decimal:
            return digit ? AddDecimal(c) : State::Rejected;
        case State::AfterPrefix:
        case State::Hex:
            // More than eight hex digits are rejected by count, not by value, so even "$000000001"
            // fails.
            if (!IsHexDigit(c) || ++hexDigits_ > 8)
                return State::Rejected;
            bits_ = bits_ << 4 | HexValue(c);
            return State::Hex;
        case State::Rejected:
            break;
        }
        return State::Rejected;
    }

    // The magnitude stops growing once it is past any 32-bit value; only "too large" matters.
    State AddDecimal(char16_t c) {
        if (magnitude_ <= 0xFFFFFFFFull)
            magnitude_ = magnitude_ * 10 + (c - u'0');
        return State::Decimal;
    }

    std::optional<std::int32_t> Result() const {
        // A lone "0" or "-0" is zero; text that ends in Blanks, AfterSign or AfterPrefix (empty,
        // only blanks, a bare sign or a bare prefix) fails below.
        if (state_ == State::AfterZero)
            return 0;
        if (state_ == State::Hex)
            return static_cast<std::int32_t>(negative_ ? ~bits_ + 1u : bits_);
        if (state_ != State::Decimal)
            return std::nullopt;
        // A negative number may be one larger in magnitude, so "-2147483648" converts but
        // "2147483648" fails; the negation is done in 64 bits so that it cannot overflow int32.
        const std::uint64_t limit = negative_ ? 0x80000000ull : 0x7FFFFFFFull;
        if (magnitude_ > limit)
            return std::nullopt;
        const auto value = static_cast<std::int64_t>(magnitude_);
        return static_cast<std::int32_t>(negative_ ? -value : value);
    }

    State state_ = State::Blanks;
    bool negative_ = false;
    std::uint64_t magnitude_ = 0;
    std::uint32_t bits_ = 0;
    int hexDigits_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string units = Utf16Units(data, size);
    const QString text = ToQString(units);
    // The model reads the raw units, while StrToInt gets the QString built from them unit for
    // unit.
    const std::optional<std::int32_t> expected = Model().Convert(units);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected)
            Mismatch("StrToInt accepted a text the model rejects", units);
        if (value != *expected)
            Mismatch("StrToInt gave another value than the model", units);
    } catch (const EConvertError& e) {
        if (expected)
            Mismatch("StrToInt rejected a text the model accepts", units);
        // The expected message quotes the whole input between doubled apostrophes, whatever
        // characters it holds.
        const QString message =
            QStringLiteral("''") + text + QStringLiteral("'' is not a valid integer value");
        if (e.Message() != message)
            Mismatch("the error message is not the expected one", units);
        // what() is a C string, so a text with a NUL in it is cut there.
        QByteArray utf8 = message.toUtf8();
        if (const qsizetype nul = utf8.indexOf('\0'); nul >= 0)
            utf8.truncate(nul);
        if (QByteArray(e.what()) != utf8)
            Mismatch("what() is not the message in UTF-8", units);
    }
    return 0;
}
