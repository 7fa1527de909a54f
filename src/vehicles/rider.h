#pragma once

#include <limits>

#include "runner/ride_clock.h"
#include "runner/ride_cut_in.h"
#include "vehicles/vehicles.h"

namespace orvik {

// The hero of a test level, on foot or on the vehicle that he has taken from a machine. It turns his touches
// and landings into what they mean there.
class Rider {
public:
    // Makes the cut-in's banner.
    Rider(Run& run, Hero& hero, const Gait& on_foot, std::vector<Vehicle> vehicles, Callback on_ride_end);

    void JumpTouch(const Touch& touch);
    // Every contact with the ground begins and ends here, whether it counts as a landing or not.
    void TouchGround(ContactPhase phase) { ground_contacts_ += phase == ContactPhase::Began ? 1 : -1; }
    void Land();
    // Where his feet rest on the ground. No teleport takes him lower.
    void StandOn(double surface);
    // Hides the machine and starts the cut-in of its vehicle.
    void TakeMachine(DisplayObject& machine);
    // At the end of the run. The hero keeps his look, and nothing that was under way touches him again.
    void Stop();

    RideCutIn& CutIn() { return cut_in_; }
    RideClock& Clock() { return clock_; }

private:
    Vehicle::Control Control() const { return vehicle_ ? vehicle_->control : Vehicle::Control::Jump; }
    // The cut-in is over and the ride begins.
    void BoardMove3();
    void EndRide();
    void Teleport(double y);

    Run& run_;
    Hero& hero_;
    const Gait& on_foot_;
    const std::vector<Vehicle> vehicles_;
    Callback on_ride_end_;
    RideCutIn cut_in_;
    RideClock clock_;
    const Vehicle* vehicle_ = nullptr;  // null on foot
    int ground_contacts_ = 0;
    double lowest_ = std::numeric_limits<double>::infinity();  // of his centre after a teleport
};

}  // namespace orvik
