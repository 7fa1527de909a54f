#pragma once

#include "kit/cartoon.h"
#include "kit/passes.h"

// Foes are drawn facing left, as the player meets them, so that the light falls on their faces.
// The sheets that the game mirrors are turned over last.
namespace art::foes {

using namespace cartoon;

enum class Mood { kFierce, kStruck, kOut };

// A sole's middle, and how far the toe is raised in degrees.
struct Foot {
    Point at;
    double tilt = 0;
};

// Where a two-legged foe has its joints in one frame.
struct Pose {
    Point hip, neck;
    Foot far_foot, near_foot;
    Point far_hand, near_hand;
    double lag = 0;  // how far loose things hang behind the body's bounce, -1 to 1
    Mood mood = Mood::kFierce;
};

// The build of a two-legged foe and how to draw it, without an outline, in any pose.
struct Biped {
    int size;    // of its square frame
    int ground;  // the row of the outline under its feet
    Point hip;
    Point spine;                // from the hip to the neck
    Point far_hand, near_hand;  // at rest, from the neck
    double stride, swing;       // how far feet and hands travel each way
    void (*draw)(Canvas&, const Pose&);
};

inline constexpr int kWalkFrames = 6;

// A foot at one step of the walk, from where it would stand still.
Foot Tread(int step, double stride);
// The knee or elbow between two joints, pushed `bend` pixels to the left of the way down.
Point Joint(Point from, Point to, double bend);

// Both of these finish a bare figure with its outline. `Flashed` shows it under the shot;
// `Grounded` lays it down, `sunk` rows deep, below a ring of stars.
Canvas Flashed(Canvas figure, Point wound);
Canvas Grounded(const Canvas& figure, int ground, int sunk = 0);

// Six steps, then stomped.
Canvas WalkSheet(const Biped& foe);
// Struck, thrown, and flat on its back.
Canvas ShotFrame(const Biped& foe, int frame);
Canvas ShotSheet(const Biped& foe);

}  // namespace art::foes
