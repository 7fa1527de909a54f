/*
 * Turns SDL's mouse, finger and key events into touches on the stage. Mouse and finger positions
 * pass through a Viewport made from the window's size, while keys are given fixed points on the
 * stage directly. Events that stand for no touch come out as nullopt.
 */
#include "host/input.h"

#include "host/viewport.h"

namespace orvik {
namespace {

// Real fingers have numbers from 0 up.
constexpr int kMouseFinger = -1;

struct KeyFinger {
    SDL_Keycode key;
    int finger;
    double across;  // as a share of the screen's width
};
// Each key has a number of its own below the mouse's -1, so keys held together stay separate
// fingers.
constexpr KeyFinger kKeyFingers[] = {{SDLK_SPACE, -2, 0.1}, {SDLK_DOWN, -3, 0.5}, {SDLK_RIGHT, -4, 0.9}};

std::optional<Touch> FromKey(const SDL_KeyboardEvent& event, const StageMetrics& stage) {
    for (const auto& [key, finger, across] : kKeyFingers) {
        // A held key sends repeated presses; dropping them keeps it one touch with one beginning.
        if (event.repeat || event.keysym.sym != key) continue;
        return Touch{finger,
                     event.type == SDL_KEYDOWN ? TouchPhase::Began : TouchPhase::Ended,
                     {stage.X0 + across * stage.AW, 0.85 * stage.H},
                     /*may_tap=*/false};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Touch> TouchFrom(const SDL_Event& event, const StageMetrics& stage, SDL_Point window) {
    const Viewport viewport(stage, window.x, window.y);
    const auto touch = [&](int finger, TouchPhase phase, double x, double y) -> std::optional<Touch> {
        // Only a beginning is tested, so a touch that slides onto the bars still moves and ends.
        // An end can therefore also arrive for a touch whose beginning was dropped here.
        if (phase == TouchPhase::Began && !viewport.Shows({x, y})) return std::nullopt;
        return Touch{finger, phase, viewport.ToStage({x, y})};
    };
    // SDL makes up mouse events for touches and touches for the mouse; each counts only as itself.
    const auto mouse = [&](TouchPhase phase, const auto& source, bool is_left) -> std::optional<Touch> {
        if (source.which == SDL_TOUCH_MOUSEID || !is_left) return std::nullopt;
        return touch(kMouseFinger, phase, source.x, source.y);
    };
    const auto finger = [&](TouchPhase phase) -> std::optional<Touch> {
        const SDL_TouchFingerEvent& source = event.tfinger;
        if (source.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
        // The 64-bit id is cut to its low 31 bits, which keeps it from being negative and meeting
        // the mouse or a key. SDL gives finger positions as shares of the window: 0.5 across a
        // width of 800 is 400.
        return touch(static_cast<int>(source.fingerId & SDL_MAX_SINT32), phase, source.x * window.x,
                     source.y * window.y);
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return mouse(TouchPhase::Began, event.button, event.button.button == SDL_BUTTON_LEFT);
        case SDL_MOUSEBUTTONUP:
            return mouse(TouchPhase::Ended, event.button, event.button.button == SDL_BUTTON_LEFT);
        case SDL_MOUSEMOTION:
            // The state holds the buttons that are down, so moving without the left one is no
            // touch.
            return mouse(TouchPhase::Moved, event.motion, event.motion.state & SDL_BUTTON_LMASK);
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key, stage);
        default: return std::nullopt;
    }
}

}  // namespace orvik
