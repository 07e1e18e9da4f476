// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SpellNumber against ICU's RuleBasedNumberFormat (English, %spellout-numbering-verbose, the
// ICU rule set closest to our British style) over the same 1,000,000 random numbers of up to
// seven digits. Like for like: every call on either side makes a fresh string (SpellNumber
// returns a new std::u16string, ICU formats into a new icu::UnicodeString), and the ICU
// formatter is built once, outside the timed loop. One benchmark iteration is one pass over
// all the numbers. After the Google Benchmark table it prints ns per number for both, the
// ratio ICU/ours, and the heap allocations per number of each side (counted in a separate,
// untimed pass).
#include "alloc_count.h"
#include "spelling.h"

#include <benchmark/benchmark.h>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/uclean.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

// ---- Allocation counting --------------------------------------------------------------------
// Our side allocates through operator new, replaced in alloc_count.cpp (a file of its own, so
// that GCC does not inline the replacements here and mistake them for a mismatched pair); ICU
// allocates through uprv_malloc, which u_setMemoryFunctions routes to IcuAlloc. The counts only
// go up by one per allocation; they are read in an untimed pass.
namespace {
std::size_t IcuAllocCalls = 0;

void* IcuAlloc(const void*, size_t size) {
    ++IcuAllocCalls;
    return std::malloc(size);
}
void* IcuRealloc(const void*, void* p, size_t size) {
    ++IcuAllocCalls;
    return std::realloc(p, size);
}
void IcuFree(const void*, void* p) {
    std::free(p);
}
} // namespace

// ---- The numbers ------------------------------------------------------------------------------
namespace {

constexpr std::size_t Count = 1'000'000;
constexpr std::uint32_t Seed = 20'240'607;

// Uniform over 0..9,999,999 by rejection from mt19937, whose output the standard fixes, so the
// numbers are the same with any standard library.
const std::vector<std::int32_t>& Numbers() {
    static const std::vector<std::int32_t> numbers = [] {
        constexpr std::uint32_t Range = 10'000'000;
        constexpr std::uint32_t Limit = (0xFFFF'FFFFu / Range) * Range;
        std::mt19937 random(Seed);
        std::vector<std::int32_t> v;
        v.reserve(Count);
        while (v.size() < Count) {
            const auto r = static_cast<std::uint32_t>(random());
            if (r < Limit)
                v.push_back(static_cast<std::int32_t>(r % Range));
        }
        return v;
    }();
    return numbers;
}

struct IcuSpellout {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format{icu::URBNF_SPELLOUT, icu::Locale::getEnglish(), status};
    IcuSpellout() {
        if (U_SUCCESS(status))
            format.setDefaultRuleSet(icu::UnicodeString(u"%spellout-numbering-verbose"), status);
    }
};

// ---- The benchmarks ---------------------------------------------------------------------------
void BM_SpellNumber(benchmark::State& state) {
    const std::vector<std::int32_t>& numbers = Numbers();
    for (auto _ : state) {
        for (const std::int32_t n : numbers) {
            std::u16string text = SpellNumber(n);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * numbers.size()));
}

bool IcuFailed = false;

void BM_IcuRuleBasedNumberFormat(benchmark::State& state) {
    const std::vector<std::int32_t>& numbers = Numbers();
    const IcuSpellout icu; // built once, outside the timed loop
    if (U_FAILURE(icu.status)) {
        IcuFailed = true;
        state.SkipWithError(u_errorName(icu.status));
        return;
    }
    for (auto _ : state) {
        for (const std::int32_t n : numbers) {
            icu::UnicodeString text;
            icu.format.format(n, text);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * numbers.size()));
}

BENCHMARK(BM_SpellNumber)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_IcuRuleBasedNumberFormat)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- Reporting --------------------------------------------------------------------------------
// The console table as usual, and for each benchmark the real and the CPU time per number over
// all its iterations (and repetitions, when asked for).
class PerNumberReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter does by default.
    PerNumberReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            Totals& t = totals_[run.run_name.function_name];
            t.seconds += run.real_accumulated_time;
            t.cpuSeconds += run.cpu_accumulated_time;
            t.numbers += static_cast<double>(run.iterations) * static_cast<double>(Count);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Nanoseconds per number, of real or of CPU time, or a negative value when the benchmark
    // did not run.
    double NsPerNumber(const std::string& name, bool cpu = false) const {
        const auto it = totals_.find(name);
        if (it == totals_.end() || it->second.numbers == 0)
            return -1;
        const Totals& t = it->second;
        return (cpu ? t.cpuSeconds : t.seconds) / t.numbers * 1e9;
    }

private:
    struct Totals {
        double seconds = 0;
        double cpuSeconds = 0;
        double numbers = 0;
    };
    std::map<std::string, Totals> totals_;
};

// Heap allocations per number on each side, over the first CountedNumbers of the numbers.
void PrintAllocations() {
    constexpr std::size_t CountedNumbers = 100'000;
    const std::vector<std::int32_t>& numbers = Numbers();
    const IcuSpellout icu;

    const std::size_t oursBefore = OperatorNewCalls;
    for (std::size_t i = 0; i < CountedNumbers; ++i) {
        std::u16string text = SpellNumber(numbers[i]);
        benchmark::DoNotOptimize(text);
    }
    const std::size_t ours = OperatorNewCalls - oursBefore;

    const std::size_t icuBefore = IcuAllocCalls;
    const std::size_t icuNewBefore = OperatorNewCalls;
    for (std::size_t i = 0; i < CountedNumbers; ++i) {
        icu::UnicodeString text;
        icu.format.format(numbers[i], text);
        benchmark::DoNotOptimize(text);
    }
    const std::size_t icuCalls = IcuAllocCalls - icuBefore + (OperatorNewCalls - icuNewBefore);

    std::printf("allocations per number: SpellNumber %.2f, ICU %.2f\n",
                double(ours) / CountedNumbers, double(icuCalls) / CountedNumbers);
}

} // namespace

int main(int argc, char** argv) {
    // Before any other ICU call, so that every ICU allocation is counted.
    UErrorCode status = U_ZERO_ERROR;
    u_setMemoryFunctions(nullptr, IcuAlloc, IcuRealloc, IcuFree, &status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "u_setMemoryFunctions: %s\n", u_errorName(status));
        return 1;
    }
    FillNumberWords();
    (void)Numbers(); // drawn before the timing starts

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PerNumberReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double ours = reporter.NsPerNumber("BM_SpellNumber");
    const double icu = reporter.NsPerNumber("BM_IcuRuleBasedNumberFormat");
    std::printf("\n%zu random numbers 0..9999999 (seed %u), each spelled into a fresh string\n",
                Count, unsigned(Seed));
    if (ours > 0)
        std::printf("SpellNumber: %.1f ns per number\n", ours);
    if (icu > 0)
        std::printf(
            "ICU RuleBasedNumberFormat (%%spellout-numbering-verbose): %.1f ns per number\n", icu);
    if (ours > 0 && icu > 0) {
        std::printf("ratio: %.1fx\n", icu / ours);
        // On a shared machine the CPU time is the steadier of the two.
        const double oursCpu = reporter.NsPerNumber("BM_SpellNumber", true);
        const double icuCpu = reporter.NsPerNumber("BM_IcuRuleBasedNumberFormat", true);
        std::printf("by CPU time: SpellNumber %.1f ns, ICU %.1f ns, ratio %.1fx\n", oursCpu, icuCpu,
                    icuCpu / oursCpu);
    }
    PrintAllocations();
    return IcuFailed ? 1 : 0;
}
