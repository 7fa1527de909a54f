#pragma once

#include "runner/best_distance.h"
#include "runner/comments.h"
#include "runner/floor_drift.h"
#include "runner/foreground.h"
#include "runner/game_over_panel.h"
#include "runner/ground_enemies.h"
#include "runner/hud.h"
#include "runner/picker.h"
#include "runner/platforms.h"
#include "runner/shotgun.h"
#include "runner/threat_cycle.h"
#include "runner/touch_areas.h"

namespace orvik {

// One run through one world, from the first platform to the game-over panel. The components do the work;
// this class says in which order, and what follows when the hero or a bullet touches something.
class RunnerScene : public GameScene {
public:
    RunnerScene(App& owner, WorldSettings world);

private:
    void DefaultStores();
    // Plays the world's music, unless it is switched off.
    void MusicP();
    void ConnectControls();
    void JumpTouch(const Touch& touch);
    Picker::Rules PickerRules();

    void RunFrame();
    void MoveWorld(double shift);
    void MoveHero();
    void PlatformSpawner();
    void PutEnemyOn(const DisplayObject& platform, const EnemyKind& kind);

    void HeroCollision(ContactPhase phase, DisplayObject& other);
    void DieAtSideLine(DisplayObject& side_line);
    void DieByThreat(DisplayObject& part);
    // A bullet has touched something. Tells whether that was a target.
    bool Hit(Tag touched);

    void EndRun();
    // Stops the run's loop, and the launch that it knows to be pending.
    void DeadE();
    // Shows the advert and the panel, and records what the run has earned.
    void Displayend();
    void SendScores();
    // The two tests that set the next world's distance flag: on the run, and on the stored best if that
    // counts.
    void Unlockit() { UnlockAt(run_.RunDistance); }
    void WorldUnlock() { UnlockAt(run_.settings.UnlockByBest ? best_.Get() : run_.RunDistance); }
    void UnlockAt(double distance);
    void SceneChange();

    Run run_;
    BestDistance best_;
    const WornPair pair_;
    const Gait on_foot_;

    // These make their objects in this order, which is the picture's from back to front.
    TouchAreas areas_;
    Layers back_layers_;
    Hud hud_;
    Platforms platforms_;
    Hero hero_;
    Layers front_layers_;
    std::unique_ptr<RideCutIn>
        ChargeBanner;  // the cut-in: null, like the board and the gun, in a world without the board
    ControlHints hints_;
    Comments comments_;

    std::unique_ptr<HoverBoard> board_;
    std::unique_ptr<Shotgun> gun_;
    DriftingFloor drift_;
    Foreground foreground_;
    GroundEnemies enemies_;
    ThreatCycle threats_;
    Coins coins_;
    Picker picker_;
    std::optional<GameOverPanel> panel_;
    Timer frames_;
};

}  // namespace orvik
