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
MissileDef TestMissile(std::string file);

// How the hero gets about, and where he starts, in the two levels that have the ground strip.
Gait OnTheStrip();
inline constexpr Vec2 kAboveTheStrip{100, 0};

// One thing and then the other.
Callback InTurn(Callback first, Callback second);

// The frame of the three vehicle test levels, which no scene of the game leads to. A test level is a run
// without adverts, leaderboards, comments or hints, where a touch anywhere is a jump. It earns coins and
// shares world 1's best distance. Each level adds its ground and what comes at the hero, and then calls
// Begin.
class TestLevel : public GameScene {
protected:
    TestLevel(App& owner, WorldSettings settings, BodyType ceiling);

    struct Start {
        Gait on_foot;
        Vec2 hero;
        std::vector<Vehicle> vehicles;
        Picker::Rules picks;
    };
    // Adds the banner, the HUD and the hero, and starts the run.
    void Begin(Start start);

    // Every frame until the run ends, during a cut-in too.
    virtual void Tick() {}
    // Every frame while the world moves: before and after the speed bands.
    virtual void MoveGround(double shift) = 0;
    virtual void CleanUp() = 0;
    // The hero has touched something of the level's own, which is still visible.
    virtual void Meet(DisplayObject& other) = 0;

    // Ends the run. `death` shows the hero's end.
    void EndRun(const Callback& death);
    void RaiseHero() { hero_->GetSprite().ToFront(); }
    Hero& GetHero() { return *hero_; }

    Run run_;
    Coins coins_;
    ThreatCycle threats_;

private:
    void RunFrame();
    void HeroCollision(ContactPhase phase, DisplayObject& other);
    void Displayend();

    BestDistance best_;
    std::optional<Layers> layers_;
    Handle<Rect> JumpArea;
    Gait on_foot_;
    std::optional<Hero> hero_;
    std::optional<Rider> rider_;
    std::optional<Hud> hud_;
    std::optional<Picker> picker_;
    std::optional<GameOverPanel> panel_;
    Timer frames_;
};

}  // namespace orvik
