#pragma once

#include "vehicles/ground_strip.h"
#include "vehicles/hazards.h"
#include "vehicles/test_level.h"

namespace orvik {

// The desert on unbroken ground, with flying atoms and missiles. Three of the eleven picks are machines,
// which can take a long while to come.
class TestLevel2 : public TestLevel {
public:
    explicit TestLevel2(App& owner);

private:
    void Tick() override { SpawnTick(); }
    void MoveGround(double shift) override { ground_.Scroll(shift); }
    void CleanUp() override { atom_.CleanUp(); }
    void Meet(DisplayObject& other) override;

    Picker::Rules Picks();
    // One chance of an alert and one of an atom.
    void SpawnTick();

    GroundStrip ground_;
    Hazard atom_;
};

}  // namespace orvik
