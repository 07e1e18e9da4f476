// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>

// A watchdog that ends the process with a failure when the run stops making progress,
// so that a hang shows up within a bound, saying where, instead of as the test
// runner's time-out. A hang that comes from a corrupted heap or a held lock can stop
// Qt Test's own time-out too, which formats its message on the heap; this one writes
// a message that it built without the heap and ends the process by a call that takes
// no locks.

// Starts the watchdog on a thread of its own. It watches until the process has ended,
// so a hang in the exit handlers (LeakSanitizer's check among them) is caught too.
void StartHangWatchdog(std::chrono::seconds bound);

// The run has reached a new step of event `event` (0 before the first); every call
// counts as progress. `doing` says what the step does and must live as long as the
// program, as a string literal does.
void ReachedStep(int event, const char* doing);
// The same for a step that belongs to no event, such as the end of the process; the
// report then names the last event reached.
void ReachedStep(const char* doing);

// Writes the text to standard error and ends the process at once with exit code 124,
// the code timeout(1) gives a command that ran out of time. Neither takes a lock nor
// touches the heap, and no exit handler runs.
[[noreturn]] void EndHungProcess(const char* text, std::size_t length);
