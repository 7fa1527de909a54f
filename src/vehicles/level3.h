#pragma once

#include "vehicles/ground_strip.h"
#include "vehicles/hazards.h"
#include "vehicles/test_level.h"

namespace orvik {

// The hills on unbroken ground. One machine comes at the start; after it, half of the picks are coins and
// half are hazards, and from 2000 m fast missiles join them.
class TestLevel3 : public TestLevel {
public:
    explicit TestLevel3(App& owner);

private:
    void Tick() override { MacSpw(); }
    void MoveGround(double shift) override { ground_.Scroll(shift); }
    void CleanUp() override;
    void Meet(DisplayObject& other) override;

    Picker::Rules Picks();
    // Draws, frame after frame, until it has placed the run's one machine.
    void MacSpw();
    // One chance of an alert.
    void spawnPlatform();

    GroundStrip ground_;
    Hazard atom_, koopa_, rip_;
    ObjectQueue<> MachineQueue;
    bool machineOk = true;  // the machine is yet to come
    Timer MissileTimer;
};

}  // namespace orvik
