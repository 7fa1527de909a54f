/*
 * Keeps the phase, pace and distance that the parts of a run share. A change of phase starts or
 * pauses the physics with it. Pace is the logarithm of the time factor times the speed level of
 * the current distance band, while distance grows by the logarithm alone.
 */
#include "runner/run.h"

#include <cmath>

namespace orvik {
namespace {

constexpr double DistanceRate = 10;

// The last band reached wins, so bands have to be in ascending order: with 2 from 0 and 3 from
// 100, a distance of 150 gives 3. Before the first band the value is 0.
int ValueAt(const std::vector<Band>& bands, double distance) {
    int value = 0;
    for (const Band& band : bands)
        if (distance >= band.from) value = band.value;
    return value;
}

}  // namespace

Run::Run(GameScene& owner, WorldSettings world)
    : scene(owner),
      root(owner.Root()),
      stage(owner.Stage()),
      chance(owner.Chance()),
      sounds(owner.app.sounds),
      stores(owner.app.stores),
      settings(std::move(world)),
      time_(owner) {
    scene.World().SetGravity({0, kGravity});
    // Needed before the first platform is made: at speed level 0 it would get no velocity.
    FollowBands();
}

void Run::Enter(Phase phase) {
    if (!RunAlive()) return;
    phase_ = phase;
    if (HeroActive())
        scene.World().Start();
    else
        scene.World().Pause();
}

double Run::Pace() const {
    return SpeedLevel * std::log(time_.TimeFactor());
}

void Run::FollowBands() {
    SpeedLevel = ValueAt(settings.SpeedBands, RunDistance);
    PlatformGap = ValueAt(settings.GapBands, RunDistance);
}

double Run::GainDistance() {
    const double gained = DistanceRate * std::log(time_.TimeFactor()) / 100;
    RunDistance += gained;
    return gained;
}

void Run::AddSensor(DisplayObject& object, Tag tag, Vec2 velocity, double radius) {
    object.SetTag(tag);
    scene.World().AddBody(object, {.sensor = true, .radius = radius, .velocity = velocity});
}

Handle<Rect> Run::AddSolid(const Box& box, Tag tag, Vec2 velocity) {
    const Handle<Rect> solid = root.AddRect({.size = box.size, .at = box.centre, .alpha = 0});
    solid->SetTag(tag);
    scene.World().AddBody(*solid, {.velocity = velocity});
    return solid;
}

}  // namespace orvik
