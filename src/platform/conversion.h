// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

// Converts a text to a 32-bit integer. Accepted: leading blanks (U+0020 only), one
// optional sign, then decimal digits within the 32-bit signed range (leading zeros
// allowed) or 1 to 8 hexadecimal digits after "$", "x", "X", "0x" or "0X"; nothing
// may follow. A hexadecimal number gives the 32 bits it writes, and a minus sign
// before it negates them. Anything else throws EConvertError with the message
// "''<text>'' is not a valid integer value".
std::int32_t StrToInt(const QString& text);
