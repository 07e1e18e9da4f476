// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The program's one pseudo-random generator.

// Seeds it from the low 32 bits of a monotonic high-resolution clock.
void Randomize();

// Seeds it with a chosen value, so that a sequence can be repeated.
void SetRandSeed(std::uint32_t seed);

// The seed given last, by Randomize or SetRandSeed.
std::uint32_t RandSeed();

// A uniformly distributed integer in 0 .. range-1, without modulo bias; range >= 1.
std::uint32_t Random(std::uint32_t range);
