#pragma once

#include "hero/head.h"

namespace art::hero {

// The side of the square that the figure is posed in.
inline constexpr int kFrame = 60;

// A leg is placed by its ankle; the knee finds its own way. An ankle at kPlanted sinks until the
// sneaker rests on the pose's floor.
struct Leg {
    Point ankle;
    double toe_down = 0;  // degrees
};
inline constexpr double kPlanted = kFrame;

enum class Hand { kFist, kOpen, kBlaster };

// The angles of an arm's two bones, in degrees forward from hanging straight down.
struct Arm {
    double upper = 0, fore = 0;
    Hand hand = Hand::kFist;
};

// One attitude of Orvik, who faces right. "Near" limbs are those on the viewer's side.
struct Pose {
    Point hip;
    int lean = 0;  // pixels by which the shoulders lead the hips
    Leg near_leg, far_leg;
    Arm near_arm, far_arm;
    Face face = Face::kGrin;
    Point nod;  // how far the head is off its place
    int floor = kFrame;
};

// Orvik, outlined, in a pair of sneakers (from 0).
Canvas Figure(const Pose& pose, int pair);

// The same from the hips up, for a cockpit.
Canvas Bust(const Pose& pose);

// The mouth of the blaster, when the far hand holds it.
Point Muzzle(const Pose& pose);

}  // namespace art::hero
