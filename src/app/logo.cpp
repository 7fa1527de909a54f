/*
 * Plays the splash as a chain of timed steps that the constructor sets going, each step starting
 * the next.
 */
#include "app/logo.h"

namespace orvik {

Logo::Logo(App& owner) : GameScene(owner) {
    const Sequence OrvikAnim{"Actor", {"logo.png", {260, 195}, 10}, Frames(1, 10), 800ms, Loop::Forever};
    const RectDef black{.size = {900, 360}, .at = Stage().Centre(), .color = kBlack, .alpha = 0};
    const Vec2 mark{Stage().W / 2, 0.4 * Stage().H};

    const auto backdrop = Root().AddRect(black);
    const auto player = Root().AddSprite(OrvikAnim, {.at = mark, .alpha = 0});
    const auto name =
        Root().AddImage("logon.png", {.size = Size{300, 120}, .at = mark + Vec2{0, 90}, .alpha = 0});
    // Added last, so that it lies over the mark and the name and can hide them.
    const auto cover = Root().AddRect(black);

    // The cover is black after 500 of the 1000 ms. With 500 ms of fading in and 2000 ms of holding
    // before, that makes 3500 ms.
    const auto leave = [this, cover] {
        Tween(*cover, {.alpha = 1}, 500ms);
        After(1000ms, [this] { ShowScene("menu", Effect::Flip); });
    };
    Tween(*backdrop, {.alpha = 1}, 500ms, [this, leave] { After(2000ms, leave); });
    Tween(*player, {.alpha = 1}, 500ms);
    Tween(*name, {.alpha = 1}, 500ms);
}

}  // namespace orvik
