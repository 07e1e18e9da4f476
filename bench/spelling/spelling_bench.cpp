// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SpellNumber against ICU's RuleBasedNumberFormat (English, %spellout-numbering-verbose, the
// ICU rule set closest to our British style) and against the copy floor, per digit count 1..7
// and for numbers uniform over 0..9,999,999.
//
// Like for like: all three sides get the same numbers, and every call on every side makes a
// fresh string. SpellNumber returns a new std::u16string; ICU formats into a new
// icu::UnicodeString, its formatter built once outside the timed loop; the copy floor makes a
// new std::u16string by copying the spelling of the same number, made before the timing. No
// speller that returns a new string can cost less than that copy: the floor is the allocation
// (none for spellings short enough to sit inside the string object), the copy of the text and
// the release.
//
// One benchmark iteration is one pass over a set of numbers. By default every benchmark runs
// several times, interleaved in random order with the others, so that a burst of load on the
// machine falls on all sides alike; the table at the end gives the median over those runs,
// per number, and the ratios of those medians. A last table times the three sides in rounds,
// one pass of each straight after the other, and gives the median of the ratios within each
// round, which a change in the machine's speed between benchmarks does not move. Allocations
// per number of each side are counted in a separate, untimed pass.
#include "alloc_count.h"
#include "spelling.h"

#include <benchmark/benchmark.h>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/uclean.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <time.h>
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
void IcuFree(const void*, void* p) { std::free(p); }
} // namespace

// ---- The numbers ------------------------------------------------------------------------------
namespace {

// Small enough that the copy floor's ready spellings stay in the processor's own second-level
// cache (at seven digits, with their string objects, about 0.4 MB), so that the floor is the
// cost of the copy and not of fetching its source from further away; large enough that no side
// can learn the sequence of numbers. With 16,384 numbers (3 MB) the floor depended on the
// shared cache and on the heap that the other sides left behind: from one run to the next it
// moved by up to a factor of six at three to five digits, and our ratio to it with it.
constexpr std::size_t SetSize = 2048;
constexpr std::uint32_t Seed = 20'240'607;

struct NumberSet {
    std::string name;  // in benchmark names: "digits:3", "mix"
    std::string title; // in the table: "3", "0..9,999,999"
    std::vector<std::int32_t> numbers;
    std::vector<std::u16string> spellings; // the copy floor's sources
};

// Uniform over lowest..highest by rejection from mt19937, whose output the standard fixes, so
// the numbers are the same with any standard library.
std::vector<std::int32_t> Draw(std::int32_t lowest, std::int32_t highest, std::uint32_t seed) {
    const auto range = static_cast<std::uint32_t>(highest - lowest) + 1;
    const std::uint32_t limit = (0xFFFF'FFFFu / range) * range;
    std::mt19937 random(seed);
    std::vector<std::int32_t> v;
    v.reserve(SetSize);
    while (v.size() < SetSize) {
        const auto r = static_cast<std::uint32_t>(random());
        if (r < limit)
            v.push_back(lowest + static_cast<std::int32_t>(r % range));
    }
    return v;
}

// The sets for 1 to 7 digits (1 digit includes 0), then the uniform mix. Needs the number words.
std::vector<NumberSet> MakeSets() {
    std::vector<NumberSet> sets;
    std::int32_t lowest = 0;
    std::int32_t highest = 9;
    for (int digits = 1; digits <= 7; ++digits) {
        sets.push_back({"digits:" + std::to_string(digits),
                        std::to_string(digits),
                        Draw(lowest, highest, Seed + static_cast<std::uint32_t>(digits)),
                        {}});
        lowest = highest + 1;
        highest = highest * 10 + 9;
    }
    sets.push_back({"mix", "0..9,999,999", Draw(0, 9'999'999, Seed), {}});
    for (NumberSet& set : sets)
        for (const std::int32_t n : set.numbers)
            set.spellings.push_back(SpellNumber(n));
    return sets;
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
// One pass of each side over a set: a fresh string per number.
void SpellNumberPass(const NumberSet& set) {
    for (const std::int32_t n : set.numbers) {
        std::u16string text = SpellNumber(n);
        benchmark::DoNotOptimize(text);
    }
}

void IcuPass(const NumberSet& set, const IcuSpellout& icu) {
    for (const std::int32_t n : set.numbers) {
        icu::UnicodeString text;
        icu.format.format(n, text);
        benchmark::DoNotOptimize(text);
    }
}

void CopyFloorPass(const NumberSet& set) {
    for (const std::u16string& spelled : set.spellings) {
        std::u16string text(spelled);
        benchmark::DoNotOptimize(text);
    }
}

void BenchSpellNumber(benchmark::State& state, const NumberSet* set) {
    for (auto _ : state)
        SpellNumberPass(*set);
}

bool IcuFailed = false;

void BenchIcu(benchmark::State& state, const NumberSet* set) {
    const IcuSpellout icu; // built once, outside the timed loop
    if (U_FAILURE(icu.status)) {
        IcuFailed = true;
        state.SkipWithError(u_errorName(icu.status));
        return;
    }
    for (auto _ : state)
        IcuPass(*set, icu);
}

void BenchCopyFloor(benchmark::State& state, const NumberSet* set) {
    for (auto _ : state)
        CopyFloorPass(*set);
}

// The three sides, in the order of the table's columns.
constexpr std::array<const char*, 3> Sides = {"SpellNumber", "ICU", "CopyFloor"};

void RegisterAll(const std::vector<NumberSet>& sets) {
    for (const NumberSet& set : sets) {
        const std::array<void (*)(benchmark::State&, const NumberSet*), 3> bodies = {
            BenchSpellNumber, BenchIcu, BenchCopyFloor};
        for (std::size_t side = 0; side < Sides.size(); ++side)
            benchmark::RegisterBenchmark((std::string(Sides[side]) + "/" + set.name).c_str(),
                                         bodies[side], &set)
                ->Unit(benchmark::kMicrosecond);
    }
}

// ---- Reporting --------------------------------------------------------------------------------
// Records the real and the CPU time per number of every run of every benchmark. On the console
// it shows the runs as usual, or only their aggregates (median, mean, spread) when there are
// repetitions; the per-run times stay available to the table.
class PerNumberReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter does by default.
    PerNumberReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        const bool hasAggregates = std::any_of(runs.begin(), runs.end(), [](const Run& run) {
            return run.run_type == Run::RT_Aggregate;
        });
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                const double numbers = static_cast<double>(run.iterations) * double(SetSize);
                Times& t = times_[run.run_name.function_name];
                t.real.push_back(run.real_accumulated_time / numbers * 1e9);
                t.cpu.push_back(run.cpu_accumulated_time / numbers * 1e9);
            }
            if (!hasAggregates || run.run_type == Run::RT_Aggregate)
                shown.push_back(run);
        }
        ConsoleReporter::ReportRuns(shown);
    }

    // The median nanoseconds per number over the runs of a benchmark, of real or of CPU time;
    // negative when it did not run.
    double MedianNs(const std::string& name, bool cpu) const {
        const auto it = times_.find(name);
        if (it == times_.end())
            return -1;
        std::vector<double> v = cpu ? it->second.cpu : it->second.real;
        if (v.empty())
            return -1;
        std::sort(v.begin(), v.end());
        const std::size_t half = v.size() / 2;
        return v.size() % 2 == 1 ? v[half] : (v[half - 1] + v[half]) / 2;
    }

    std::size_t Runs(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? 0 : it->second.cpu.size();
    }

private:
    struct Times {
        std::vector<double> real;
        std::vector<double> cpu;
    };
    std::map<std::string, Times> times_;
};

// Heap allocations per number of each side over a set: SpellNumber, copy floor, ICU.
std::array<double, 3> AllocationsPerNumber(const NumberSet& set, const IcuSpellout& icu) {
    std::size_t before = OperatorNewCalls;
    for (const std::int32_t n : set.numbers) {
        std::u16string text = SpellNumber(n);
        benchmark::DoNotOptimize(text);
    }
    const std::size_t ours = OperatorNewCalls - before;

    before = OperatorNewCalls;
    for (const std::u16string& spelled : set.spellings) {
        std::u16string text(spelled);
        benchmark::DoNotOptimize(text);
    }
    const std::size_t floor = OperatorNewCalls - before;

    before = OperatorNewCalls;
    const std::size_t icuBefore = IcuAllocCalls;
    for (const std::int32_t n : set.numbers) {
        icu::UnicodeString text;
        icu.format.format(n, text);
        benchmark::DoNotOptimize(text);
    }
    const std::size_t icuCalls = IcuAllocCalls - icuBefore + (OperatorNewCalls - before);

    const double count = double(set.numbers.size());
    return {double(ours) / count, double(floor) / count, double(icuCalls) / count};
}

double MeanLength(const NumberSet& set) {
    double total = 0;
    for (const std::u16string& s : set.spellings)
        total += double(s.size());
    return total / double(set.spellings.size());
}

// One table, in Markdown, of CPU or of real time.
void PrintTable(const PerNumberReporter& reporter, const std::vector<NumberSet>& sets, bool cpu) {
    std::printf("\n%s time, median ns per number:\n\n", cpu ? "CPU" : "Real");
    std::printf("| digits | SpellNumber | ICU %%spellout-numbering-verbose | copy floor "
                "| x ICU | x copy floor |\n|---|---|---|---|---|---|\n");
    for (const NumberSet& set : sets) {
        std::array<double, 3> ns{};
        for (std::size_t side = 0; side < Sides.size(); ++side)
            ns[side] = reporter.MedianNs(std::string(Sides[side]) + "/" + set.name, cpu);
        const auto cell = [](double v) {
            char text[32];
            std::snprintf(text, sizeof text, v < 0 ? "-" : v < 100 ? "%.1f ns" : "%.0f ns", v);
            return std::string(text);
        };
        const auto ratio = [](double a, double b) {
            char text[32];
            std::snprintf(text, sizeof text, a < 0 || b < 0 ? "-" : "%.2f", a / b);
            return std::string(text);
        };
        std::printf("| %s | %s | %s | %s | %s | %s |\n", set.title.c_str(), cell(ns[0]).c_str(),
                    cell(ns[1]).c_str(), cell(ns[2]).c_str(), ratio(ns[1], ns[0]).c_str(),
                    ratio(ns[0], ns[2]).c_str());
    }
}

// ---- Paired rounds ------------------------------------------------------------------------------
// The machine this runs on is shared, and its speed changes from one second to the next; two
// medians taken some seconds apart can differ by half. So each ratio is also measured in pairs:
// one pass of each side over the same set, straight after one another, many times, and the
// ratio is the median of the ratios within each round. The passes are timed by the thread's own
// CPU clock.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t half = v.size() / 2;
    return v.size() % 2 == 1 ? v[half] : (v[half - 1] + v[half]) / 2;
}

void PrintPairedTable(const std::vector<NumberSet>& sets, int rounds) {
    const IcuSpellout icu;
    if (U_FAILURE(icu.status))
        return;
    std::printf("\nPaired rounds (%d per set; CPU time, median ns per number, and the median "
                "of the ratios within each round):\n\n",
                rounds);
    std::printf("| digits | SpellNumber | ICU %%spellout-numbering-verbose | copy floor "
                "| x ICU | x copy floor |\n|---|---|---|---|---|---|\n");
    for (const NumberSet& set : sets) {
        std::vector<double> ours, theirs, floor, xIcu, xFloor;
        const double count = double(set.numbers.size());
        const auto nsPerNumber = [count](auto pass) {
            const double start = ThreadSeconds();
            pass();
            return (ThreadSeconds() - start) / count * 1e9;
        };
        for (int round = 0; round < rounds; ++round) {
            const double a = nsPerNumber([&] { SpellNumberPass(set); });
            const double f = nsPerNumber([&] { CopyFloorPass(set); });
            const double i = nsPerNumber([&] { IcuPass(set, icu); });
            ours.push_back(a);
            floor.push_back(f);
            theirs.push_back(i);
            xIcu.push_back(i / a);
            xFloor.push_back(a / f);
        }
        std::printf("| %s | %.1f ns | %.0f ns | %.1f ns | %.2f | %.2f |\n", set.title.c_str(),
                    Median(ours), Median(theirs), Median(floor), Median(xIcu), Median(xFloor));
    }
}

void PrintReport(const PerNumberReporter& reporter, const std::vector<NumberSet>& sets) {
    const std::size_t runs = reporter.Runs("SpellNumber/" + sets.back().name);
    std::printf("\n%zu numbers per set (seed %u), each spelled into a fresh string; "
                "%zu run(s) of each benchmark.\n"
                "x ICU = ICU / SpellNumber (budget: at least 10); "
                "x copy floor = SpellNumber / copy floor (budget: at most 1.5).\n",
                SetSize, unsigned(Seed), runs);
    // On a shared machine the CPU time is the steadier of the two, so it comes first.
    PrintTable(reporter, sets, true);
    PrintTable(reporter, sets, false);
    PrintPairedTable(sets, 101);

    const IcuSpellout icu;
    std::printf(
        "\nMean length and heap allocations per number:\n\n"
        "| digits | characters | SpellNumber | copy floor | ICU |\n|---|---|---|---|---|\n");
    for (const NumberSet& set : sets) {
        const std::array<double, 3> a = AllocationsPerNumber(set, icu);
        std::printf("| %s | %.1f | %.2f | %.2f | %.2f |\n", set.title.c_str(), MeanLength(set),
                    a[0], a[1], a[2]);
    }
}

// Repetitions in random order, each of a quarter second, unless the command line says
// otherwise. Seven runs of each of the 24 benchmarks take about a minute.
std::vector<char*> WithDefaults(int argc, char** argv) {
    static std::string repetitions = "--benchmark_repetitions=7";
    static std::string interleaving = "--benchmark_enable_random_interleaving=true";
    static std::string minTime = "--benchmark_min_time=0.25";
    std::vector<char*> args(argv, argv + argc);
    const auto given = [&](const char* flag) {
        return std::any_of(args.begin() + 1, args.end(), [flag](const char* arg) {
            return std::strncmp(arg, flag, std::strlen(flag)) == 0;
        });
    };
    if (!given("--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!given("--benchmark_enable_random_interleaving"))
        args.push_back(interleaving.data());
    if (!given("--benchmark_min_time"))
        args.push_back(minTime.data());
    args.push_back(nullptr);
    return args;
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
    const std::vector<NumberSet> sets = MakeSets(); // drawn and spelled before the timing
    RegisterAll(sets);

    std::vector<char*> args = WithDefaults(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    PerNumberReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    PrintReport(reporter, sets);
    return IcuFailed ? 1 : 0;
}
