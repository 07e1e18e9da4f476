// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The memory of this process that is resident in RAM, in bytes, or -1 when the system
// does not tell. A 64-bit count, because Windows' long has 32 bits.
std::int64_t ResidentBytes();

// The bytes that the program holds on the heap (allocated and not yet freed), or -1 when
// the system does not tell. Unlike the resident memory, it does not move with pages that
// the allocator keeps for later or the system lends and takes back, so a leak shows in it
// alone.
std::int64_t HeapBytes();
