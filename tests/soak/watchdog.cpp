// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "watchdog.h"

#include <array>
#include <atomic>
#include <thread>

namespace {

// A message built in a fixed buffer on the stack: the one place where it is written is
// a process whose heap may be corrupted.
class FixedText {
public:
    FixedText& operator<<(const char* text) {
        while (*text != '\0' && length_ < buffer_.size())
            buffer_[length_++] = *text++;
        return *this;
    }

    FixedText& operator<<(unsigned long long number) {
        std::array<char, 20> digits{};
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number > 0);
        while (count > 0 && length_ < buffer_.size())
            buffer_[length_++] = digits[--count];
        return *this;
    }

    const char* data() const { return buffer_.data(); }
    std::size_t size() const { return length_; }

private:
    std::array<char, 512> buffer_{};
    std::size_t length_ = 0;
};

// Where the run is. Atomics of these types need no destructor, so the watchdog can
// still read them while the exit handlers destroy the program's other objects.
std::atomic<unsigned> Steps{0};
std::atomic<int> Event{0};
std::atomic<const char*> Doing{"starting the application"};

[[noreturn]] void ReportHang(std::chrono::seconds bound) {
    FixedText message;
    message << "Hung at event " << static_cast<unsigned long long>(Event.load()) << " ("
            << Doing.load() << "): nothing finished for "
            << static_cast<unsigned long long>(bound.count())
            << " s; the run ends here as failed.\n";
    EndHungProcess(message.data(), message.size());
}

void Watch(std::chrono::seconds bound) {
    using Clock = std::chrono::steady_clock;
    unsigned seen = Steps.load(std::memory_order_acquire);
    Clock::time_point since = Clock::now();
    for (;;) {
        // Checked once a second: a hang is reported at most a second after the bound.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const unsigned now = Steps.load(std::memory_order_acquire);
        if (now != seen) {
            seen = now;
            since = Clock::now();
        } else if (Clock::now() - since >= bound) {
            ReportHang(bound);
        }
    }
}

} // namespace

void StartHangWatchdog(std::chrono::seconds bound) {
    // Detached and never stopped: the process ends it, whichever way it ends.
    std::thread([bound] { Watch(bound); }).detach();
}

void ReachedStep(int event, const char* doing) {
    // The watchdog reads these after the count, so once the count stands still they
    // describe the step that hangs.
    Event.store(event, std::memory_order_relaxed);
    Doing.store(doing, std::memory_order_relaxed);
    Steps.fetch_add(1, std::memory_order_release);
}

void ReachedStep(const char* doing) { ReachedStep(Event.load(std::memory_order_relaxed), doing); }
