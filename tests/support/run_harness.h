#pragma once

#include "runner/world_settings.h"
#include "support/harness.h"

namespace orvik {

// A world in which nothing happens: no enemies, alerts or coins, and every platform level with the first. A
// test puts back the one thing that it is about.
WorldSettings Calm(WorldSettings world);
// The same with a first platform that outlasts any test, so that no other is ever made.
WorldSettings Endless(WorldSettings world);
// A calm world with an enemy of one of its kinds, counted from 0, on every platform but the first.
WorldSettings WithEnemies(WorldSettings world, int kind = 0);
// A calm world in which one missile or flyer follows the other. Its platforms pass far below the screen, so
// it needs a floor.
WorldSettings WithThreats(WorldSettings world, double speed = -500);

// The harness for a run, in a world or a test level: it knows the controls and can pick out the hero and the
// other bodies.
class RunHarness : public Harness {
public:
    // On a screen of the stage's own shape. On a wider one the outer two move with its edges.
    static constexpr Vec2 kJumpControl{60, 160}, kBoardControl{240, 280}, kGunControl{420, 160};

    explicit RunHarness(HarnessOptions options) : Harness(std::move(options)) {}
    // A run through a world of the test's own making, just built.
    explicit RunHarness(const WorldSettings& world, HarnessOptions options = {});

    // Each touches its control and runs one step.
    void Jump() { Tap(kJumpControl + Vec2{Stage().X0, 0}); }
    void Shoot() { Tap(kGunControl - Vec2{Stage().X0, 0}); }
    void CallBoard() { Tap(kBoardControl); }
    // Touches the jump control so many times, a tenth of a second apart, and tells how many jumps it heard.
    int TryJumps(int touches);
    // Calls the board and waits out the cut-in.
    void Ride();
    // Waits until the target is within the gun's reach, shoots, and waits for the bullet.
    void ShootAt(const DisplayObject& target);
    // From the ground, jumps so as to come down on a stomp line with his middle `aim` to the right of its
    // own. Returns in the step in which he touches it, or the run ends.
    void DropOnto(const Handle<DisplayObject>& stomp_line, double aim = 0);

    // Lays unseen ground across the screen, a hair above the first platform's, so that no gap ends the run.
    void LayFloor();
    // Puts the hero below the stage and runs the step in which he is lost.
    void Fall();

    Sprite& HeroSprite() const;
    // The name of the hero's sequence.
    std::string_view Pose() const;
    // The objects with this tag, from left to right.
    std::vector<Handle<DisplayObject>> Tagged(Tag tag) const;
    // Steps until there is one, and returns the leftmost. Throws if none comes.
    Handle<DisplayObject> WaitFor(Tag tag);
    Handle<DisplayObject> WaitFor(std::string_view file);
    // Steps until more are made, and returns those, from left to right. Throws if none come.
    std::vector<Handle<DisplayObject>> WaitForNew(Tag tag);
    // The place of the frontmost picture of this file in the drawing order, or -1. Greater is nearer.
    int Depth(std::string_view file) const;

    // The distance that the corner of the screen shows.
    int ShownMetres() const;
    // Throws if the run ends before.
    void RunTo(int metres);
    bool IsOver() const { return !!FindText("-Game Over-"); }
    // The number of steps until `done` holds. Throws if it never does.
    int StepsTo(const std::function<bool()>& done);
    // How often this sound was played. Like TakeCalls, it forgets every call so far.
    int TakeSounds(std::string_view file);
};

// The name of the sequence that a sprite plays.
std::string_view SequenceOf(const DisplayObject& sprite);

}  // namespace orvik
