// The real game in its real window, led about from outside.

#include <ctime>
#include <thread>

#include "host/desktop.h"
#include "peak_memory.h"
#include "scenes.h"

namespace orvik {
namespace {

// Prints the peak memory after a visit to every scene, and again after a thousand more changes.
void TourScenes(Desktop& desktop, Engine& engine) {
    const std::vector<std::string_view> scenes = SceneNames();
    const auto visit = [&](std::size_t index, int frames) {
        engine.ShowScene(scenes[index % scenes.size()], Effect::Crossfade);
        for (int frame = 0; frame < frames; ++frame) {
            for (int step = 0; step < 15; ++step) engine.Step();
            SDL_PumpEvents();
            desktop.Show(engine);
        }
    };
    for (std::size_t i = 1; i <= scenes.size(); ++i) visit(i, 20);
    PrintPeakMemory();
    for (std::size_t i = 1; i <= 1000; ++i) visit(i, 2);
    PrintPeakMemory();
}

// Takes the focus from a run, and prints the share of a core that the process then uses, in percent.
void Suspend(Desktop& desktop, Engine& engine) {
    const std::jthread watcher([] {
        constexpr std::chrono::seconds kSettle{2}, kWatch{5};
        std::this_thread::sleep_for(kSettle);
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
        SDL_PushEvent(&event);
        std::this_thread::sleep_for(kSettle);

        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(kWatch);
        std::printf("%f\n", 100.0 * (std::clock() - before) / CLOCKS_PER_SEC / kWatch.count());
        event = {.type = SDL_QUIT};
        SDL_PushEvent(&event);
    });
    desktop.Run(engine);
}

}  // namespace
}  // namespace orvik

int main(int argc, char** argv) {
    using namespace orvik;
    constexpr Size kScreen{1136, 640};
    const bool memory = argc == 2 && std::string_view(argv[1]) == "memory";
    Desktop desktop("Orvik", kScreen, StageFor(kScreen));
    BuildSettings settings = ConfiguredSettings();
    settings.WallpaperUrl = "";  // the network is no part of this
    App app(desktop.GetDevice(), settings, kScreen, 1);
    AddScenes(app);
    app.Start(memory ? kFirstScene : "game");
    memory ? TourScenes(desktop, app.engine) : Suspend(desktop, app.engine);
}
