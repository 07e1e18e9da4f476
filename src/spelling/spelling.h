// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The vocabulary: each word at the index of the value it names. Only 0..20 and the
// tens 30..90 hold words; the slots between the tens stay empty and are never read.
extern std::array<std::u16string_view, 91> NumberWords;

// The longest spelling of a number in range (3373373 is one that reaches it).
inline constexpr std::size_t MaxSpellingLength = 88;

// Puts the words into NumberWords; runs once at start-up, before the first spelling.
void FillNumberWords();

// The English words of N, 0 <= N <= 9,999,999, in the program's one style.
// Throws std::out_of_range outside that range and std::logic_error when
// NumberWords has not been filled yet.
std::u16string SpellNumber(std::int32_t N);
