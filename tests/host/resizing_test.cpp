#include <gtest/gtest.h>

#include "support/harness.h"

namespace orvik {
namespace {

constexpr int kWidth = 1136, kHeight = 640;
constexpr Milliseconds kRevealed = 3s;  // until the menu's entries have come out

// SDL's video driver that needs no display, for as long as this lives.
struct DummyVideo {
    DummyVideo() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    }
    ~DummyVideo() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

// The title menu in a window of the dummy driver, painted in memory as without a graphics card, while the
// window is resized between frames.
class Resizing : public testing::Test {
protected:
    // Steps the game and paints a frame at this size.
    void ShowAt(Renderer& renderer, SDL_Point size) {
        SDL_SetWindowSize(window.get(), size.x, size.y);
        SDL_Point output{};
        SDL_GetRendererOutputSize(software.get(), &output.x, &output.y);
        ASSERT_EQ(std::pair(output.x, output.y), std::pair(size.x, size.y));
        game.Step();
        renderer.Draw(game.app.engine);
    }

    DummyVideo video;
    SdlPtr<SDL_Window> window{SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_RESIZABLE)};
    SdlPtr<SDL_Renderer> software{SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)};
    Harness game{{.scene = "menu", .screen = {kWidth, kHeight}}};
    RecordedConsole console{false};
    PictureFiles pictures{AssetsFolder(), 2, console};
};

TEST_F(Resizing, GlyphsNeverTakeMoreThanAtTheLargestSizeAndShrinkBackWithTheWindow) {
    Renderer renderer(*software, pictures);
    std::size_t most = 0;
    const auto show_at = [&](SDL_Point size) {
        ShowAt(renderer, size);
        most = std::max(most, renderer.GetTextures().GlyphBytes());
    };
    // Each width in the phone's shape and then lower, so that the zoom goes down and up from frame to frame.
    const auto sweep = [&](int from, int to, int step) {
        for (int width = from; step > 0 ? width <= to : width >= to; width += step)
            for (const int height : {width * kHeight / kWidth, width * kHeight / kWidth * 3 / 4})
                show_at({width, height});
    };
    const SDL_Point widest{3840, 3840 * kHeight / kWidth};

    game.Wait(kRevealed);
    ShowAt(renderer, {kWidth, kHeight});
    const std::size_t before = renderer.GetTextures().GlyphBytes();
    sweep(400, widest.x, 240);
    // At the widest, the menu is shown anew, and painted now and then through its effect.
    game.app.engine.ShowScene("menu", Effect::Crossfade);
    for (Milliseconds shown{}; shown <= Engine::kEffectTime; shown += 100ms) {
        show_at(widest);
        game.Wait(100ms);
    }
    game.Wait(kRevealed);
    show_at(widest);
    sweep(widest.x, kWidth, -240);
    ShowAt(renderer, {kWidth, kHeight});
    EXPECT_EQ(renderer.GetTextures().GlyphBytes(), before);

    Renderer fresh(*software, pictures);
    ShowAt(fresh, widest);
    EXPECT_LE(most, fresh.GetTextures().GlyphBytes());
}

}  // namespace
}  // namespace orvik
