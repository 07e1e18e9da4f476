// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The memory of this process that is resident in RAM, in bytes, or -1 when the system
// does not tell. A 64-bit count, because Windows' long has 32 bits.
std::int64_t ResidentBytes();
