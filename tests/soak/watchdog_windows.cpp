// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "watchdog.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

void EndHungProcess(const char* text, std::size_t length) {
    // WriteFile on the standard error handle goes past the C library's streams and
    // their locks.
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(error, text, static_cast<DWORD>(length), &written, nullptr);
    }
    // ExitProcess would first run the DLLs' detach code under the loader lock, which a
    // hung thread may hold; TerminateProcess ends the process without it.
    TerminateProcess(GetCurrentProcess(), 124);
    // TerminateProcess on the own process does not return; the loop tells the compiler so.
    for (;;)
        Sleep(INFINITE);
}
