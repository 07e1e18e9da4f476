// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// psapi.h needs the types of windows.h and does not include it itself.
#include <psapi.h>

std::int64_t ResidentBytes() {
    // The working set is Windows' name for the pages of the process that are in RAM.
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<std::int64_t>(counters.WorkingSetSize);
}
