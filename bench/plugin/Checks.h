// What the benchmarks check of each case's action, so that a case never measures something
// else than it says: a gesture that found nothing to act on stops the program, and an action
// that did not leave what it should ends its case with the reason.
#pragma once

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace bench {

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
