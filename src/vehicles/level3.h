#pragma once

#include "vehicles/hazards.h"
#include "vehicles/strip_level.h"

namespace orvik {

// The hills on unbroken ground. One machine comes at the start; after it, half of the picks are coins and
// half are hazards, and from 2000 m fast missiles join them.
class TestLevel3 : public StripLevel {
public:
    explicit TestLevel3(App& owner);

private:
    void Tick() override { MacSpw(); }
    void CleanUp() override;
    void Meet(DisplayObject& other) override;
    void DeadE() override;

    Picker::Rules Picks();
    // Draws, frame after frame, until it has placed the run's one machine.
    void MacSpw();

    Hazard atom_, koopa_, rip_;
    ObjectQueue<> MachineQueue;
    bool machineOk = true;  // the machine is yet to come
    Timer MissileTimer;     // gives an alert a chance now and then
};

}  // namespace orvik
