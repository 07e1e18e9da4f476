// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

std::int64_t ResidentBytes() {
    // The file holds the sizes in pages: total, then resident, then more that we do
    // not need.
    std::ifstream statm("/proc/self/statm");
    std::int64_t total = 0, resident = 0;
    if (!(statm >> total >> resident))
        return -1;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? resident * pageSize : -1;
}

std::int64_t HeapBytes() {
    // In use from the allocator's arenas, and in blocks large enough to be mapped apart.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}
