// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// psapi.h needs the types of windows.h and does not include it itself.
#include <psapi.h>

#include <vector>

std::int64_t ResidentBytes() {
    // The working set is Windows' name for the pages of the process that are in RAM.
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<std::int64_t>(counters.WorkingSetSize);
}

std::int64_t HeapBytes() {
    // The C library's allocations, Qt's among them, come from the process's heaps; each
    // is walked for the blocks in use.
    std::vector<HANDLE> heaps(64);
    for (;;) {
        const DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
        if (count == 0)
            return -1;
        if (count <= heaps.size()) {
            heaps.resize(count);
            break;
        }
        heaps.resize(count);
    }
    std::int64_t inUse = 0;
    for (const HANDLE heap : heaps) {
        if (!HeapLock(heap))
            return -1;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                inUse += entry.cbData;
        const bool complete = GetLastError() == ERROR_NO_MORE_ITEMS;
        HeapUnlock(heap);
        if (!complete)
            return -1;
    }
    return inUse;
}
