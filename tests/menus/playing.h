#pragma once

#include <gmock/gmock.h>

#include "support/harness.h"

namespace orvik {

// The alpha of the first picture of that name.
inline double AlphaOf(const Harness& game, std::string_view file) {
    return game.Pictures(file).at(0)->Alpha();
}

// Whether that scene is just now coming in with that effect.
inline testing::AssertionResult IsEntering(const Harness& game, std::string_view scene, Effect effect) {
    const auto& transition = game.app.engine.CurrentTransition();
    if (game.SceneName() != scene) return testing::AssertionFailure() << "the scene is " << game.SceneName();
    if (!transition || transition->effect != effect)
        return testing::AssertionFailure() << "not by that effect";
    return testing::AssertionSuccess();
}

// Expects a black text to be drawn wholly on the light paper of a speech box, with some of it to spare.
inline void ExpectOnPaper(Harness& game, Text& text) {
    DrawList glyphs;
    text.Draw(glyphs);
    ASSERT_FALSE(glyphs.empty());
    text.SetVisible(false);
    const SDL_Surface& screen = game.Draw();
    text.SetVisible(true);

    const double zoom = screen.w / game.Stage().AW;
    for (const Quad& glyph : glyphs) {
        const double reach = glyph.size.width / 2 + 1;
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            const Vec2 at = (glyph.place.at + corner * reach - game.Stage().Origin()) * zoom;
            const Uint32 blue = PixelRow(screen, static_cast<int>(at.y))[static_cast<int>(at.x)] & 0xff;
            ASSERT_GT(blue, 0xa0u) << text.GetText();
        }
    }
}

}  // namespace orvik
