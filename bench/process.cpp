// What can only be measured on whole programs with a real window.

#include <cstdio>
#include <cstdlib>

#include "host/folders.h"
#include "stopwatch.h"

namespace orvik {
namespace {

// Runs a command with an empty data folder, and returns the numbers that it prints. Throws if it fails.
std::vector<double> Run(const std::string& command) {
    const TemporaryFolder data;
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    FILE* output = popen(("exec env " + command).c_str(), "r");
    std::vector<double> numbers;
    for (double number = 0; output && std::fscanf(output, "%lf", &number) == 1;) numbers.push_back(number);
    if (!output || pclose(output) != 0) throw std::runtime_error("failed: " + command);
    return numbers;
}

void StartToFirstFrame(benchmark::State& state) {
    Stopwatch game, bare;
    for (auto _ : state) {
        game.Time([] { Run("LD_PRELOAD='" FIRST_FRAME "' '" GAME "'"); });
        bare.Time([] { Run("LD_PRELOAD='" FIRST_FRAME "' '" BARE_WINDOW "'"); });
    }
    Compare(state, game, bare);
}
BENCHMARK(StartToFirstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

// The peak after a visit to every scene, and what a thousand more changes of scene add to it.
void PeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        const double bare = Run("'" BARE_WINDOW "'").at(0);
        const std::vector<double> tour = Run("'" TOUR "' memory 2>/dev/null");
        state.counters["bare_MB"] = bare;
        state.counters["more_MB"] = tour.at(0) - bare;
        state.counters["growth_MB"] = tour.at(1) - tour.at(0);
    }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

// The title menu's window dragged from 400 to 3840 wide and back to 1136: what that leaves it holding, and
// its peak beside that of the window made 3840 wide at once.
void ResizeWindow(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<double> sweep = Run("'" TOUR "' resize 2>/dev/null");
        state.counters["before_MB"] = sweep.at(0);
        state.counters["growth_MB"] = sweep.at(1) - sweep.at(0);
        state.counters["peak_MB"] = sweep.at(2);
        state.counters["wide_peak_MB"] = Run("'" TOUR "' wide 2>/dev/null").at(0);
    }
}
BENCHMARK(ResizeWindow)->Iterations(1)->Unit(benchmark::kSecond);

void WhileSuspended(benchmark::State& state) {
    for (auto _ : state) state.counters["percent_of_a_core"] = Run("'" TOUR "' suspended").at(0);
}
BENCHMARK(WhileSuspended)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvik
