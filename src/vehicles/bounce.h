#pragma once

#include "app/app.h"

namespace orvik {

// The way out of a test level: a plain square, any touch of which leads to world 2.
class Bounce : public GameScene {
public:
    explicit Bounce(App& owner) : GameScene(owner) {
        Root().AddRect({.size = {50, 50}, .at = Stage().Centre()})->OnTouch([this](const Touch&) {
            ShowScene("game2", Effect::Flip);
            return true;
        });
    }
};

}  // namespace orvik
