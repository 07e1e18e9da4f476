// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory.h"

#include <fstream>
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
