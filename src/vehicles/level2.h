#pragma once

#include "vehicles/hazards.h"
#include "vehicles/strip_level.h"

namespace orvik {

// The desert on unbroken ground, with flying atoms and missiles. Three of the eleven picks are machines,
// which can take a long while to come.
class TestLevel2 : public StripLevel {
public:
    explicit TestLevel2(App& owner);

private:
    void Tick() override { SpawnTick(); }
    void CleanUp() override { atom_.CleanUp(); }
    void Meet(DisplayObject& other) override;

    Picker::Rules Picks();
    // One chance of an alert and one of an atom.
    void SpawnTick();

    Hazard atom_;
};

}  // namespace orvik
