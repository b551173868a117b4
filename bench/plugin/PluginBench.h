// What every benchmark case of the plug-in shares: how it is run and reported, and the checks
// that keep a case from measuring something else than it says (a gesture that found nothing to
// act on stops the program; an action that did not leave what it should ends its case with the
// reason).
#pragma once

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace bench {

// Milliseconds, five repetitions, and their aggregates alone: the medians are the figures to
// read. A repetition of a case that repeats its action measures a tenth of a second of it: the
// cases take milliseconds, and most of them spend longer outside the timing, bringing the world
// back, than in it.
inline void Medians(benchmark::internal::Benchmark* registered) {
    registered->Unit(benchmark::kMillisecond)
        ->MinTime(0.1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// The same for a case that makes a world for each action and measures one action a repetition.
inline void MediansOfOne(benchmark::internal::Benchmark* registered) {
    registered->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

inline void Done(bool done, const char* gesture) {
    if (!done) {
        throw std::runtime_error(std::string("the gesture found nothing to act on: ") + gesture);
    }
}

inline bool Holds(benchmark::State& state, bool holds, const char* what) {
    if (!holds) {
        state.SkipWithError(what);
    }
    return holds;
}

} // namespace bench
