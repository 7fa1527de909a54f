#pragma once

#include "runner/hero.h"

namespace orvik {

// The three controls of a world. They lie beneath the scenery, which takes no touches; one at alpha 0 is
// switched off.
struct TouchAreas {
    explicit TouchAreas(Run& run) {
        const StageMetrics& stage = run.stage;
        const auto add = [&run](Size size, Vec2 at) {
            return run.root.AddRect({.size = size, .at = at, .alpha = run.settings.ControlAlpha});
        };
        JumpArea = add({stage.W, stage.H}, {stage.X0 - 60, stage.H / 2});
        screenButton2 = add({stage.AW, stage.H}, {stage.AW + 60, stage.H / 2});
        screenButton3 = add({120, stage.H / 2}, {stage.W / 2, 0.9 * stage.H});
        if (!run.settings.BoardEnabled) screenButton3->SetAlpha(0);
        if (run.settings.HasCeiling) AddCeiling(run, BodyType::Kinematic);
    }

    Handle<Rect> JumpArea;       // the left of the screen
    Handle<Rect> screenButton2;  // the right: the gun
    Handle<Rect> screenButton3;  // the lower middle: the board
};

}  // namespace orvik
