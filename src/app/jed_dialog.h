#pragma once

#include "engine/scene.h"

namespace orvik {

// The look of Jed's speech panel: his portrait at the lower left and a box with black text beside it. Each
// piece is added on top of the scene; all but the portrait start at alpha 0.
class JedDialog {
public:
    explicit JedDialog(Scene& scene) : scene_(scene) {}

    Vec2 PortraitPlace() const { return {scene_.Stage().X0 + 90, 0.79 * scene_.Stage().H}; }
    Vec2 BoxPlace() const { return {PortraitPlace().x + 220, 280}; }

    Handle<Image> AddPortrait() const;
    Handle<Image> AddBox() const;
    // Offsets are from the centre of the box.
    Handle<Text> AddMessage(std::string_view text, double size, Vec2 offset) const;
    // "Yes" or "No", tall enough for a finger.
    Handle<Text> AddAnswer(std::string_view text, Vec2 offset) const;

private:
    Scene& scene_;
};

}  // namespace orvik
