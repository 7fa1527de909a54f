#pragma once

#include "app/app.h"
#include "runner/time_base.h"
#include "runner/world_settings.h"

namespace orvik {

// What the components of one run share: its scene and settings, its phase, its pace and its score.
class Run {
public:
    static constexpr double kGravity = 60;  // metres per second squared

    // Starts the physics.
    Run(GameScene& owner, WorldSettings world);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The hero moves, takes jumps and gains distance.
    bool HeroActive() const { return phase_ == Phase::Running; }
    // The scenery stands still, and nothing spawns or is cleaned up.
    bool ScrollHold() const { return phase_ != Phase::Running; }
    bool RunAlive() const { return phase_ != Phase::Over; }

    // The world stands still for a ride's cut-in, and goes on after it. Nothing leads out of the end.
    void Hold() { Enter(Phase::CutIn); }
    void Release() { Enter(Phase::Running); }
    void End() { Enter(Phase::Over); }

    // The velocity of a platform or a coin that is made now. It keeps it for life.
    double ScrollSpeed() const { return -4 * Pace(); }
    // How far a layer of scroll factor 1 has moved since the previous frame. Call it once a frame.
    double TakeShift() { return time_.FrameDelta() * Pace(); }
    // Sets the speed level and the platform gap for the distance run.
    void FollowBands();
    // Adds one frame's distance, and returns it.
    double GainDistance();

    // Makes an object part of the play: it gets a tag and a body that moves and reports contacts.
    void AddSensor(DisplayObject& object, Tag tag, Vec2 velocity, double radius = 0);
    // An unseen rectangle that moves and stops the hero.
    Handle<Rect> AddSolid(const Box& box, Tag tag, Vec2 velocity);

    GameScene& scene;
    Group& root;
    const StageMetrics& stage;
    Random& chance;
    const SoundBank& sounds;
    Stores& stores;
    const WorldSettings settings;

    int SpeedLevel = 0;
    int PlatformGap = 0;
    double RunDistance = 0;    // in metres: the score
    int RunCoins = 0;          // taken in this run
    bool BoardActive = false;  // a ride is under way, its cut-in included

private:
    enum class Phase { Running, CutIn, Over };

    void Enter(Phase phase);
    double Pace() const;

    TimeBase time_;
    Phase phase_ = Phase::Running;
};

}  // namespace orvik
