/*
 * Feeds hand-made SDL events to TouchFrom and checks the touch that comes out, if any: its place
 * on the stage, its phase and its finger. No window is opened, since the window's size is only a
 * parameter. Mouse, touch screen and keyboard all go through the same helper, Map.
 */
#include "host/input.h"

#include <gmock/gmock.h>

#include <set>

#include "app/config.h"

namespace orvik {
namespace {

// The stage reaches from x = -44 to 524.
constexpr StageMetrics kWide = StageFor({1136, 640});
// In this window there are bars of 180 above and below it.
constexpr SDL_Point kTallWindow{1136, 1000};

// The fields left out are zero. The default mouse is a real one, not SDL_TOUCH_MOUSEID, which
// marks clicks that SDL makes out of touches.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}};
}

SDL_Event Finger(SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    return {.tfinger = {.type = SDL_FINGERDOWN, .touchId = device, .fingerId = finger, .x = x, .y = y}};
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = key}}};
}

std::optional<Touch> Map(const SDL_Event& event, SDL_Point window = kTallWindow) {
    return TouchFrom(event, kWide, window);
}

TEST(WindowInput, AClickLandsOnTheSameSpotOfTheStageInAWindowOfAnyShape) {
    // All four clicks mean (100, 50). At two pixels a unit, x is (100 + 44) * 2 = 288, and the
    // tall window adds its bar of 180 to y. In 3000 x 1280 a unit is four pixels and the side bars
    // are 364, so x is 364 + 576 = 940.
    const std::pair<SDL_Point, SDL_Point> kWindowsAndClicks[] = {{{1136, 640}, {288, 100}},
                                                                 {{568, 320}, {144, 50}},
                                                                 {kTallWindow, {288, 280}},
                                                                 {{3000, 1280}, {940, 200}}};
    for (const auto& [window, click] : kWindowsAndClicks)
        EXPECT_EQ(Map(Button(SDL_MOUSEBUTTONDOWN, click.x, click.y), window).value().at, (Vec2{100, 50}));
    // SDL gives fingers as fractions of the window: 0.25 * 1136 = 284 pixels, and 284 / 2 - 44 =
    // 98.
    EXPECT_EQ(Map(Finger(0, 0.25, 0.5)).value().at, (Vec2{98, 160}));
}

TEST(WindowInput, NoTouchBeginsOnABarButOneThatStraysThereStillEnds) {
    EXPECT_FALSE(Map(Button(SDL_MOUSEBUTTONDOWN, 288, 830)));
    EXPECT_FALSE(Map(Finger(0, 0.5, 0.1f)));
    // Unclamped this would be (-79, 325); the end of a touch is moved to the nearest edge of the
    // stage instead of being lost.
    const Touch lifted = Map(Button(SDL_MOUSEBUTTONUP, -70, 830)).value();
    EXPECT_EQ(lifted.phase, TouchPhase::Ended);
    EXPECT_EQ(lifted.at, (Vec2{-44, 320}));
}

TEST(WindowInput, EchoesRepeatsAndOtherButtonsAreNoTouches) {
    // The places are inside the picture, so it is the kind of event that rules each one out.
    EXPECT_FALSE(Map(Button(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(Map(Finger(0, 0.5, 0.5, SDL_MOUSE_TOUCHID)));
    EXPECT_FALSE(Map(Button(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT)));
    EXPECT_FALSE(Map({.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 500}}));
    EXPECT_FALSE(Map(Key(SDL_KEYDOWN, SDLK_SPACE, true)));
    EXPECT_FALSE(Map(Key(SDL_KEYDOWN, SDLK_UP)));
}

TEST(WindowInput, ThreeKeysAreFingersOfTheirOwnAlongTheBottomThatNeverTap) {
    std::set<int> fingers{Map(Button(SDL_MOUSEBUTTONDOWN, 500, 500))->finger,
                          Map(Finger(0, 0.5, 0.5))->finger};
    const std::tuple<SDL_Keycode, double, double> kKeysAndSpans[] = {
        {SDLK_SPACE, 0, 130}, {SDLK_DOWN, 200, 280}, {SDLK_RIGHT, 350, 480}};
    for (const auto& [key, left, right] : kKeysAndSpans) {
        const Touch down = Map(Key(SDL_KEYDOWN, key)).value(), up = Map(Key(SDL_KEYUP, key)).value();
        EXPECT_TRUE(down.at.x > left && down.at.x < right && down.at.y > 240 && down.at.y < 320);
        EXPECT_FALSE(down.may_tap);
        EXPECT_EQ(down.phase, TouchPhase::Began);
        EXPECT_EQ(up.phase, TouchPhase::Ended);
        // insert tells false for a finger already in the set, so no key may share one with the
        // mouse, the first touch or another key.
        EXPECT_TRUE(fingers.insert(up.finger).second);
    }
}

}  // namespace
}  // namespace orvik
