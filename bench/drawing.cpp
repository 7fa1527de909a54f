#include "scenes.h"
#include "stopwatch.h"
#include "support/harness.h"

namespace orvik {
namespace {

constexpr int kWidth = 1136, kHeight = 640;

// Seven half-transparent pictures of the screen's size, copied onto it by SDL's software renderer.
class SevenCopies {
public:
    SevenCopies()
        : screen_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(screen_.get())) {
        const SdlPtr<SDL_Surface> picture = MakeSurface(kWidth, kHeight);
        SDL_FillRect(picture.get(), nullptr, 0x80406080);
        texture_.reset(SDL_CreateTextureFromSurface(renderer_.get(), picture.get()));
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    }

    void Draw() {
        for (int layer = 0; layer < 7; ++layer)
            SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderFlush(renderer_.get());
    }

private:
    SdlPtr<SDL_Surface> screen_;
    SdlPtr<SDL_Renderer> renderer_;
    SdlPtr<SDL_Texture> texture_;
};

// The frames of a run, on the software renderer.
void DrawWorld(benchmark::State& state, const char* scene) {
    Harness game({.scene = scene, .screen = {kWidth, kHeight}});
    SevenCopies copies;
    Stopwatch world, bare;
    for (auto _ : state) {
        game.Step();
        world.Time([&] { game.Draw(); });
        bare.Time([&] { copies.Draw(); });
    }
    Compare(state, world, bare);
}
BENCHMARK_CAPTURE(DrawWorld, 1, "game")->Iterations(110)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawWorld, 2, "game2")->Iterations(110)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawWorld, 3, "game3")->Iterations(110)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawWorld, 4, "game4")->Iterations(110)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawWorld, 5, "game5")->Iterations(110)->Unit(benchmark::kMillisecond);

// Building a scene and loading the pictures of its first frame, for the scene where that takes longest.
void BuildHeaviestScene(benchmark::State& state) {
    std::map<std::string_view, Stopwatch> scenes;
    for (auto _ : state) {
        for (const std::string_view scene : SceneNames()) {
            Harness game({.scene = "fake", .screen = {kWidth, kHeight}});
            game.Draw();
            game.app.engine.ShowScene(scene, Effect::Crossfade);
            scenes[scene].Time([&] {
                game.Step();
                game.Draw();
            });
        }
    }
    auto& [name, heaviest] =
        *std::ranges::max_element(scenes, {}, [](auto& entry) { return entry.second.MedianMs(); });
    state.SetLabel(std::string(name));
    state.counters["game_ms"] = heaviest.MedianMs();
    state.counters["frames"] = heaviest.MedianMs() * kStepsPerSecond / 1000;
}
BENCHMARK(BuildHeaviestScene)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvik
