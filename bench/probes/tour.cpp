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

// The title menu in a window of the phone's shape, 1136 wide at first, that is then dragged out to 3840 wide,
// where the menu is shown anew with its effect. With `back`, prints what is resident before and after the
// window is dragged back to 1136 wide; last, the peak. In megabytes.
void Resize(Desktop& desktop, Engine& engine, bool back) {
    SDL_Window* window = SDL_GetWindowFromID(1);  // the only one
    const auto show_at = [&](int width, int frames = 1) {
        SDL_SetWindowSize(window, width, width * 640 / 1136);
        for (int frame = 0; frame < frames; ++frame) {
            SDL_PumpEvents();
            engine.Step();
            desktop.Show(engine);
        }
    };
    constexpr int kNarrow = 1136, kWide = 3840, kStep = 8, kSettle = 120;
    show_at(kNarrow, kSettle);
    if (back) PrintResidentMemory();
    for (int width = back ? 400 : kWide; width < kWide; width += kStep) show_at(width);
    engine.ShowScene("menu", Effect::Crossfade);
    show_at(kWide, kSettle);
    if (back) {
        for (int width = kWide; width > kNarrow; width -= kStep) show_at(width);
        show_at(kNarrow, kSettle);
        PrintResidentMemory();
    }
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
    const std::string_view mode = argc == 2 ? argv[1] : "";
    const bool resize = mode == "resize" || mode == "wide";
    Desktop desktop("Orvik", kScreen, StageFor(kScreen));
    BuildSettings settings = ConfiguredSettings();
    settings.WallpaperUrl = "";  // the network is no part of this
    App app(desktop.GetDevice(), settings, kScreen, 1);
    AddScenes(app);
    app.Start(resize ? "menu" : mode == "memory" ? kFirstScene : "game");
    if (resize)
        Resize(desktop, app.engine, mode == "resize");
    else if (mode == "memory")
        TourScenes(desktop, app.engine);
    else
        Suspend(desktop, app.engine);
}
