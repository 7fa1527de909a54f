/*
 * Turns touches, landings and machines into what they mean for the hero, depending on the vehicle
 * he is on. TakeMachine chooses the vehicle, sets its gravity and gait and plays the cut-in;
 * BoardMove3 then releases the run and starts the ride clock, and EndRide puts everything back to
 * walking. JumpTouch and Land ask Control, which gives Jump when there is no vehicle, so walking
 * and the jumping vehicles share one path.
 */
#include "vehicles/rider.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr double kDiveSpeed = 100;
constexpr Milliseconds kBlink = 100ms;  // each half of a teleport
constexpr double kNameSize = 28;        // in the cut-in

std::vector<std::string_view> NamesOf(const std::vector<Vehicle>& vehicles) {
    std::vector<std::string_view> names;
    for (const Vehicle& vehicle : vehicles) names.push_back(vehicle.name);
    return names;
}

}  // namespace

// The names are read from vehicles_ and not from the parameter, which has been moved from by then.
// This relies on vehicles_ being declared before cut_in_.
Rider::Rider(Run& run, Hero& hero, const Gait& on_foot, std::vector<Vehicle> vehicles, Callback on_ride_end)
    : run_(run),
      hero_(hero),
      on_foot_(on_foot),
      vehicles_(std::move(vehicles)),
      on_ride_end_(std::move(on_ride_end)),
      cut_in_(run, hero, NamesOf(vehicles_), kNameSize),
      clock_(run) {}

void Rider::JumpTouch(const Touch& touch) {
    if (!hero_.Accepts(touch)) return;
    if (Control() == Vehicle::Control::Jump) return hero_.Jump();

    // The other controls cost no energy.
    hero_.SetJumpMode();
    hero_.ShowLanded();
    if (Control() == Vehicle::Control::Dive)
        hero_.GetBody().SetVelocity({0, kDiveSpeed});
    else
        Teleport(touch.at.y);
    hero_.Jolt();
}

void Rider::Teleport(double y) {
    const auto Popup = [this, y] {
        // The run may end during the 100 ms of shrinking. Stop has then set his scale back, and
        // this must not move him any more.
        if (!run_.RunAlive()) return;
        // Y grows downwards, so the smaller value is the higher place. With the surface at 280 and
        // a body 50 high, lowest_ is 255: a touch at 300 puts him at 255, and one at 120 puts him
        // at 120.
        hero_.GetSprite().SetY(std::min(y, lowest_));
        run_.scene.Tween(hero_.GetSprite(), {.alpha = 1, .yScale = 1}, kBlink);
    };
    run_.scene.PlaySound(run_.sounds.ZapSFX);
    run_.scene.Tween(hero_.GetSprite(), {.yScale = 0.01}, kBlink, Popup);
}

void Rider::StandOn(double surface) {
    lowest_ = surface - hero_.GetBody().Extent().height / 2;
}

void Rider::Land() {
    if (Control() == Vehicle::Control::Jump) return hero_.Land();
    hero_.SetJumpMode();
    if (Control() == Vehicle::Control::Dive) hero_.ShowLanded();
}

void Rider::TakeMachine(DisplayObject& machine) {
    machine.SetVisible(false);
    vehicle_ = &*std::ranges::find(vehicles_, machine.GetTag(), &Vehicle::machine);
    run_.scene.World().SetGravity({0, vehicle_->gravity});
    hero_.SetGait(vehicle_->gait);
    if (Control() != Vehicle::Control::Jump) hero_.SetJumpMode();

    const auto arrive = [this] {
        if (vehicle_->arrives_loudly) run_.scene.PlaySound(run_.sounds.Warp2SFX);
        hero_.ShowLanded();
    };
    cut_in_.Play({vehicle_->name, vehicle_->name_x, arrive, [this] { BoardMove3(); }});
}

void Rider::BoardMove3() {
    run_.Release();
    // The teleporter has no gravity, so any speed left from before the cut-in would carry him on
    // without end.
    if (Control() == Vehicle::Control::Teleport) hero_.GetBody().SetVelocity({});
    clock_.Start([this] { EndRide(); });
}

void Rider::EndRide() {
    vehicle_ = nullptr;
    run_.scene.World().SetGravity({0, Run::kGravity});
    hero_.SetGait(on_foot_);
    hero_.ShowLanded();
    hero_.SetJumpMode();
    // A ride that ends in the air leaves him the two jumps that he has in any fall, until he lands.
    if (ground_contacts_ == 0) hero_.TakeOff();
    on_ride_end_();
}

void Rider::Stop() {
    cut_in_.Abort();
    clock_.Stop();
    hero_.GetSprite().SetScale(1);  // he may be half way through a teleport
}

}  // namespace orvik
