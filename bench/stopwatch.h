#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace orvik {

// Times one kind of work again and again. Its figure is the median, which a busy machine hardly moves.
class Stopwatch {
public:
    template <class Work>
    void Time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        laps_.push_back(std::chrono::steady_clock::now() - start);
    }

    double MedianMs() {
        const auto middle = laps_.begin() + std::ssize(laps_) / 2;
        std::ranges::nth_element(laps_, middle);
        return middle->count();
    }

private:
    std::vector<std::chrono::duration<double, std::milli>> laps_;
};

// Reports the game's time beside that of its yardstick. The two are timed in turns, so that the ratio holds
// whatever else the machine is doing.
inline void Compare(benchmark::State& state, Stopwatch& game, Stopwatch& bare) {
    state.counters["game_ms"] = game.MedianMs();
    state.counters["bare_ms"] = bare.MedianMs();
    state.counters["ratio"] = game.MedianMs() / bare.MedianMs();
}

}  // namespace orvik
