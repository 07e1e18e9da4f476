// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversion.h"

#include "exception.h"

#include <optional>

namespace {

// Gives -1 for any character that is not a digit of the base; only bases 10 and 16 are asked for.
int DigitValue(char16_t c, int base) {
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
        v = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
        v = c - u'A' + 10;
    return v;
}

// Length of the hexadecimal prefix at the start of s, or 0 when there is none.
qsizetype HexPrefixLength(QStringView s) {
    if (s.startsWith(u"0x") || s.startsWith(u"0X"))
        return 2;
    if (s.startsWith(u'$') || s.startsWith(u'x') || s.startsWith(u'X'))
        return 1;
    return 0;
}

std::optional<std::int32_t> ParseHex(QStringView digits, bool negative) {
    // Eight digits at most keep the shifted bits within 32, so no digit is lost; "0x" with no
    // digits is empty and fails.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    for (QChar qc : digits) {
        const char16_t c = qc.unicode();
        const int v = DigitValue(c, 16);
        if (v < 0)
            return std::nullopt;
        bits = bits << 4 | static_cast<std::uint32_t>(v);
    }
    if (negative)
        bits = 0u - bits; // wraps in unsigned arithmetic, as the 32 bits of the negation
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> ParseDecimal(QStringView digits, bool negative) {
    if (digits.isEmpty())
        return std::nullopt;
    // The negative limit is one more, so "-2147483648" parses; the check after each digit keeps
    // the value far inside 64 bits, and leading zeros keep it at 0.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (QChar qc : digits) {
        const char16_t c = qc.unicode();
        const int v = DigitValue(c, 10);
        if (v < 0)
            return std::nullopt;
        value = value * 10 + v;
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::int32_t> Parse(QStringView s) {
    // Only blanks are skipped: a tab, or a blank after the number, fails as a non-digit.
    while (s.startsWith(u' '))
        s = s.mid(1);
    bool negative = false;
    // One sign only: in "+-5" the minus reaches the digit check and fails.
    if (s.startsWith(u'+') || s.startsWith(u'-')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    if (const qsizetype prefix = HexPrefixLength(s))
        return ParseHex(s.mid(prefix), negative);
    return ParseDecimal(s, negative);
}

} // namespace

std::int32_t StrToInt(const QString& text) {
    if (const auto value = Parse(text))
        return *value;
    throw EConvertError(QStringLiteral("''%1'' is not a valid integer value").arg(text));
}
