/*
 * Moves a world's scenery by placing the first copy of a picture and lining the others up to its
 * right. A layer multiplies the shared shift by its own K, so layers can move at different speeds.
 */
#include "runner/layers.h"

namespace orvik {

ParallaxLayer::ParallaxLayer(Run& run, const LayerDef& def) : left_edge_(run.stage.X0), K(def.K) {
    for (Handle<Image>& copy : copies_)
        copy = run.root.AddImage(def.file,
                                 {.size = def.size, .at = {0, def.height * run.stage.H}, .alpha = def.alpha});
    PutFirstAt(left_edge_ + copies_[0]->GetSize().width / 2);
}

void ParallaxLayer::Scroll(double shift) {
    const double half_width = copies_[0]->GetSize().width / 2;
    const double x = copies_[0]->X() - K * shift;
    // With the edge at 0 and a width of 480, a first centre of -241 goes back to 240, where the
    // second copy stood at 239, so the jump doesn't show.
    PutFirstAt(x < left_edge_ - half_width ? left_edge_ + half_width : x);
}

void ParallaxLayer::PutFirstAt(double x) {
    for (const Handle<Image>& copy : copies_) {
        copy->SetX(x);
        x += copy->GetSize().width;
    }
}

void ParallaxLayer::ToFront() {
    for (const Handle<Image>& copy : copies_) copy->ToFront();
}

Layers::Layers(Run& run, Side side) {
    for (const LayerDef& def : run.settings.LayerSet)
        if (def.in_front == (side == Side::InFront)) layers_.emplace_back(run, def);
}

void Layers::Scroll(double shift) {
    for (ParallaxLayer& layer : layers_) layer.Scroll(shift);
}

void Layers::ToFront() {
    for (ParallaxLayer& layer : layers_) layer.ToFront();
}

}  // namespace orvik
