#pragma once

#include "vehicles/ground_strip.h"
#include "vehicles/test_level.h"

namespace orvik {

// A test level on the ground strip, with machines that hand out vehicles. The hero drops in from the top.
class StripLevel : public TestLevel {
protected:
    StripLevel(App& owner, WorldSettings settings, std::string_view tile, std::vector<Vehicle> vehicles);

    void Begin(Picker::Rules picks);

    GroundStrip ground_;

private:
    void MoveGround(double shift) override;
    void Land() override;
};

// One thing and then the other.
Callback InTurn(Callback first, Callback second);

}  // namespace orvik
