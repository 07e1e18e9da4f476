// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The global operator new and delete, replaced to count allocations; the memory comes from
// malloc as usual. In a file of its own so that no caller sees these bodies.
#include "alloc_count.h"

#include <cstdlib>
#include <new>

std::size_t OperatorNewCalls = 0;

void* operator new(std::size_t size) {
    ++OperatorNewCalls;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
