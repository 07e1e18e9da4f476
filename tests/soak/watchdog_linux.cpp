// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "watchdog.h"

#include <unistd.h>

void EndHungProcess(const char* text, std::size_t length) {
    // write() is the system call itself, with no buffer or lock of the C library's.
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0)
            break;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
    // _exit() ends the process at once: no exit handlers, no flushing of streams.
    _exit(124);
}
