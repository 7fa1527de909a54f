#pragma once

#include "runner/best_distance.h"
#include "runner/game_over_panel.h"
#include "runner/hud.h"
#include "runner/missiles.h"
#include "runner/picker.h"
#include "runner/threat_cycle.h"
#include "vehicles/rider.h"

namespace orvik {

// What the three test levels' settings have in common.
WorldSettings TestLevelSettings();
ThreatMaker TestMissiles(std::string file);

// The frame of the three vehicle test levels, which no scene of the game leads to. A test level is a run
// without adverts, leaderboards, comments or hints, where a touch anywhere is a jump. It earns coins and
// shares world 1's best distance. Each level adds its ground and what comes at the hero, and then calls
// Begin.
class TestLevel : public GameScene {
protected:
    struct Def {
        WorldSettings settings;
        BodyType ceiling;
        Gait on_foot;
        std::vector<Vehicle> vehicles;
    };

    TestLevel(App& owner, Def def);

    // Puts the hero in his place, in front of all else, and starts the run.
    void Begin(Vec2 hero, Picker::Rules picks);

    // Every frame until the run ends, during a cut-in too.
    virtual void Tick() {}
    // Every frame while the world moves: before and after the speed bands.
    virtual void MoveGround(double shift) = 0;
    virtual void CleanUp() = 0;
    // The hero has touched ground.
    virtual void Land() { rider_.Land(); }
    // The hero has touched something of the level's own, which is still visible.
    virtual void Meet(DisplayObject& other) = 0;
    // Stops what would go on after the end of the run.
    virtual void DeadE();

    // Ends the run. `death`, if given, shows the hero's end.
    void EndRun(const Callback& death = {});
    // Ends it with a bang.
    void BlowUp();

    Run run_;
    Coins coins_;
    ThreatCycle threats_;
    const Gait on_foot_;

    // These make their objects in this order, which is the picture's from back to front.
    Layers layers_;
    Hero hero_;
    Rider rider_;
    Handle<Rect> JumpArea;
    Hud hud_;

private:
    void RunFrame();
    void HeroCollision(ContactPhase phase, DisplayObject& other);
    void Displayend();

    BestDistance best_;
    std::optional<Picker> picker_;
    std::optional<GameOverPanel> panel_;
    Timer frames_;
};

}  // namespace orvik
