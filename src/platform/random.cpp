// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

#include <chrono>

namespace {

// xoshiro128** (Blackman and Vigna): small, fast and of good statistical quality.
struct Generator {
    std::uint32_t s[4];

    static std::uint32_t Rotl(std::uint32_t x, int k) { return x << k | x >> (32 - k); }

    std::uint32_t Next() {
        const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

Generator TheGenerator{{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u}};
std::uint32_t LastSeed = 0;

// Spreads a 32-bit seed over the whole state (splitmix64), so no seed gives the all-zero state.
void Seed(std::uint32_t seed) {
    LastSeed = seed;
    std::uint64_t x = seed;
    for (auto& word : TheGenerator.s) {
        x += 0x9E3779B97F4A7C15u;
        std::uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        word = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
}

} // namespace

void Randomize() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint32_t>(ticks));
}

void SetRandSeed(std::uint32_t seed) { Seed(seed); }

std::uint32_t RandSeed() { return LastSeed; }

std::uint32_t Random(std::uint32_t range) {
    // Lemire's multiply-and-reject: the product's high word is the result; the few
    // low words that would favour some results are drawn again.
    std::uint64_t m = std::uint64_t{TheGenerator.Next()} * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = std::uint64_t{TheGenerator.Next()} * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}
