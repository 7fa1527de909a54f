#pragma once

#include "runner/run.h"

namespace orvik {

// One picture as three copies side by side, which scroll left without end.
class ParallaxLayer {
public:
    ParallaxLayer(Run& run, const LayerDef& def);

    // `shift` is the frame's, from Run::TakeShift.
    void Scroll(double shift);
    void ToFront();
    const std::array<Handle<Image>, 3>& Copies() const { return copies_; }

private:
    void PutFirstAt(double x);

    double left_edge_;
    double K;
    std::array<Handle<Image>, 3> copies_;
};

// Those layers of a world that lie behind the hero, or those in front of him.
class Layers {
public:
    enum class Side { Behind, InFront };

    Layers(Run& run, Side side);

    void Scroll(double shift);
    void ToFront();

private:
    std::vector<ParallaxLayer> layers_;
};

}  // namespace orvik
