// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fuzz targets read their input as UTF-16 code units, two bytes each, low byte first;
// an odd last byte is dropped. Any sequence of code units is a possible QString, lone
// surrogates included, so the whole input space is reachable.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

inline std::u16string Utf16Units(const std::uint8_t* data, std::size_t size) {
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    return units;
}

// The units as they are: QString::fromUtf16 would take a leading U+FEFF or U+FFFE for a
// byte order mark and drop it or swap every unit after it.
inline QString ToQString(const std::u16string& units) {
    return QString(reinterpret_cast<const QChar*>(units.data()),
                   static_cast<qsizetype>(units.size()));
}

// Reports a disagreement with the input in hexadecimal and stops, so that libFuzzer keeps
// the input as a finding.
[[noreturn]] inline void Mismatch(const char* what, const std::u16string& input) {
    std::fprintf(stderr, "MISMATCH: %s\ninput (%zu UTF-16 units):", what, input.size());
    for (char16_t c : input)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(c));
    std::fputc('\n', stderr);
    std::abort();
}
