#pragma once

#include "runner/ground_enemies.h"
#include "runner/platforms.h"
#include "vehicles/test_level.h"

namespace orvik {

// A plain run on world 1's platforms, with an enemy on every other one and no vehicles.
class TestLevel1 : public TestLevel {
public:
    explicit TestLevel1(App& owner);

private:
    void MoveGround(double shift) override;
    void CleanUp() override;
    void Meet(DisplayObject& other) override;
    void PlatformSpawner();

    Platforms platforms_;
    GroundEnemies enemies_;
};

}  // namespace orvik
