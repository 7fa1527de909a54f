/*
 * Measures how long the game takes to draw its frames and to build its scenes. One benchmark
 * alternates a frame of the game with a fixed load of blended copies at the same size, and reports
 * both medians and their ratio. The other times the first step and draw after each change of
 * scene, and reports only the scene with the largest median.
 */
#include "scenes.h"
#include "stopwatch.h"
#include "support/harness.h"

namespace orvik {
namespace {

constexpr int kWidth = 1136, kHeight = 640;

// Seven half-transparent pictures of the screen's size, copied onto it by SDL's software renderer.
class SevenCopies {
public:
    SevenCopies(int width, int height)
        : screen_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(screen_.get())) {
        const SdlPtr<SDL_Surface> picture = MakeSurface(width, height);
        SDL_FillRect(picture.get(), nullptr, 0x80406080);
        texture_.reset(SDL_CreateTextureFromSurface(renderer_.get(), picture.get()));
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    }

    void Draw() {
        for (int layer = 0; layer < 7; ++layer)
            SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        // SDL may queue render calls, so without the flush the copying could fall outside the time
        // measured.
        SDL_RenderFlush(renderer_.get());
    }

private:
    // The renderer draws into the surface and the texture belongs to the renderer, so this order
    // matters: members are destroyed from last to first.
    SdlPtr<SDL_Surface> screen_;
    SdlPtr<SDL_Renderer> renderer_;
    SdlPtr<SDL_Texture> texture_;
};

// The frames of a run, on the software renderer, in a screen of this width and of the phone's shape.
void DrawWorld(benchmark::State& state, const char* scene, int width, int height) {
    Harness game({.scene = scene, .screen = {1.0 * width, 1.0 * height}});
    SevenCopies copies(width, height);
    Stopwatch world, bare;
    for (auto _ : state) {
        // Stepped outside both stopwatches, so that only drawing counts as the game's time.
        game.Step();
        world.Time([&] { game.Draw(); });
        bare.Time([&] { copies.Draw(); });
    }
    Compare(state, world, bare);
}
// Named DrawWorld/WORLD/WIDTH.
const bool kDrawWorldRegistered = [] {
    struct Screen {
        int width, height, iterations;
    };
    // Larger screens get fewer iterations. The benchmark runs after these loops have ended, so its
    // lambda copies the values; the scene is a pointer to a string literal, which lives on.
    for (const auto [width, height, iterations] :
         {Screen{1136, 640, 110}, {1920, 1080, 60}, {3840, 2160, 20}})
        for (const auto& [world, scene] :
             {std::pair{1, "game"}, {2, "game2"}, {3, "game3"}, {4, "game4"}, {5, "game5"}})
            benchmark::RegisterBenchmark(
                ("DrawWorld/" + std::to_string(world) + "/" + std::to_string(width)).c_str(),
                [=](benchmark::State& state) { DrawWorld(state, scene, width, height); })
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

// Building a scene and loading the pictures of its first frame, for the scene where that takes longest.
void BuildHeaviestScene(benchmark::State& state) {
    std::map<std::string_view, Stopwatch> scenes;
    for (auto _ : state) {
        for (const std::string_view scene : SceneNames()) {
            // Making the game, drawing its first scene and calling ShowScene stay outside the lap,
            // which holds one step and one draw.
            Harness game({.scene = "fake", .screen = {kWidth, kHeight}});
            game.Draw();
            game.app.engine.ShowScene(scene, Effect::Crossfade);
            scenes[scene].Time([&] {
                game.Step();
                game.Draw();
            });
        }
    }
    // With five iterations each scene has five laps, and the median is the third shortest.
    // MedianMs reorders the laps, so the entries cannot be const.
    auto& [name, heaviest] =
        *std::ranges::max_element(scenes, {}, [](auto& entry) { return entry.second.MedianMs(); });
    state.SetLabel(std::string(name));
    state.counters["game_ms"] = heaviest.MedianMs();
    // The same time counted in the game's steps: at 60 steps a second, 50 ms would be 3.
    state.counters["frames"] = heaviest.MedianMs() * kStepsPerSecond / 1000;
}
BENCHMARK(BuildHeaviestScene)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvik
