#pragma once

#include "runner/run.h"

namespace orvik {

// Ground without gaps: three tiles that scroll and wrap like a layer, each with an unseen solid line in it
// for the hero to stand on. It moves by position, not by velocity.
class GroundStrip {
public:
    GroundStrip(Run& run, std::string_view file);

    // `shift` is the frame's, from Run::TakeShift.
    void Scroll(double shift);
    // The top edge of the tiles, a little above the ground.
    double Top() const { return tiles_[0]->Bounds().Top(); }
    // The top edge of the solid lines, on which the hero stands.
    double Surface() const { return Line[0]->Bounds().Top(); }

private:
    double left_edge_;
    std::array<Handle<Image>, 3> tiles_;
    std::array<Handle<Rect>, 3> Line;
};

}  // namespace orvik
