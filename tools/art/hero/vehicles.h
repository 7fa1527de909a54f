#pragma once

#include "kit/canvas.h"

// The rides of the test levels, a frame at a time, and the machine that hands them out.
namespace art::hero {

inline constexpr int kSaucerFrames = 5, kCapsuleFrames = 2, kSledFrames = 13, kMachineFrames = 20;

// The saucer forms around him from the keel up; the last frame is the ride.
Canvas Saucer(int frame);
// He floats in a glass capsule between two sparking coils.
Canvas Capsule(int frame);
// The rocket sled: five frames on the ground, four of a jump, four of a second jump.
Canvas Sled(int frame);
// A flying slot machine whose reel shows the four rides.
Canvas Machine(int frame);

}  // namespace art::hero
