/*
 * Sends a piece of scenery past at 700 units per second beyond the scroll speed, and starts no
 * other while one is queued.
 */
#include "runner/foreground.h"

namespace orvik {
namespace {

constexpr double kStartX = 1400;
constexpr double kExtraSpeed = -700;

}  // namespace

void Foreground::ForeSpw() {
    const WorldSettings& world = run_.settings;
    // Set anew on each call, even while a piece is on its way, because ToFront goes by the latest
    // draw.
    drawn_ = !world.ForegroundArt.empty() && run_.chance.OneIn(world.ForegroundOdds);
    if (!drawn_ || ForegroundQueue.Oldest()) return;

    const double y = run_.chance.In(world.ForegroundRangeY);
    const Handle<Image> FrontUFO = run_.root.AddImage(world.ForegroundArt, {.at = {kStartX, y}});
    run_.AddSensor(*FrontUFO, Tag::None, {run_.ScrollSpeed() + kExtraSpeed, 0});
    ForegroundQueue.Append(FrontUFO);
}

void Foreground::ToFront() {
    if (drawn_) ForegroundQueue.Oldest()->ToFront();
}

}  // namespace orvik
