/*
 * Show places one hazard at random ahead of the hero, moving at the run's scroll speed; while the
 * queue holds it, further calls do nothing.
 */
#include "vehicles/hazards.h"

namespace orvik {
namespace {

constexpr Range kStartX{900, 1300};
constexpr double kRadius = 10;

}  // namespace

void Hazard::Show() {
    if (queue_.Oldest()) return;
    const double x = run_.chance.In(kStartX);
    // Half the frame's height rests the unturned picture on ground_top_; a drop of 10 sinks it by
    // 10.
    const double y = ground_top_ - def_.look.sheet.frame.height / 2 + run_.chance.In(def_.drop);
    const Handle<Sprite> hazard = run_.root.AddSprite(def_.look, {.at = {x, y}});
    hazard->SetRotation(run_.chance.In(def_.rotation));
    if (def_.mirrored) hazard->SetScale(-1, 1);
    run_.AddSensor(*hazard, def_.tag, {run_.ScrollSpeed(), 0}, kRadius);
    queue_.Append(hazard);
}

}  // namespace orvik
