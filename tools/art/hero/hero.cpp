#include <string>

#include "hero/blast.h"
#include "hero/board.h"
#include "hero/on_foot.h"
#include "hero/vehicles.h"
#include "sneakers/sneakers.h"
#include "subjects.h"

namespace art {
namespace hero {
namespace {

constexpr int kRunningSheetFrames = kFootFrames + kMountFrames;

// Two pairs have sheets laid out their own way: the run is played in order, and the ride has two frames.
// For all others the game plays the second frame of the run before the first.
bool IsSpecial(int pair) {
    return pair == 23 || pair == 29;
}

Canvas RunningFrame(int frame, int pair) {
    return frame < kFootFrames ? OnFoot(frame, pair) : Mounting(frame - kFootFrames, pair);
}

Canvas RunningSheet(int pair) {
    return Strip(kRunningSheetFrames, [&](int frame) {
        return RunningFrame(frame < 2 && !IsSpecial(pair) ? 1 - frame : frame, pair);
    });
}

Canvas BoardSheet(int pair) {
    const int cruising = IsSpecial(pair) ? 2 : 1;
    return Strip(cruising + kShotFrames + 2, [&](int frame) {
        const int shot = frame - cruising;
        if (shot < 0) return RidingWide(Ride::kCruising, pair, frame);
        if (shot < kShotFrames) return Shooting(shot, pair);
        return RidingWide(shot == kShotFrames ? Ride::kInTheAir : Ride::kPushOff, pair);
    });
}

// The test levels keep running and riding on one sheet.
Canvas TestLevelSheet() {
    return Strip(kRunningSheetFrames + 3, [](int frame) {
        const int ride = frame - kRunningSheetFrames;
        return ride < 0 ? RunningFrame(frame, 0) : Riding(static_cast<Ride>(ride), 0);
    });
}

}  // namespace
}  // namespace hero

void AddHero(Gallery& gallery) {
    using namespace hero;
    for (int pair = 0; pair < kPairCount; ++pair) {
        const std::string ending = std::to_string(pair) + ".png";
        gallery.push_back({"RunningShoe/aj" + ending, [pair] { return RunningSheet(pair); }});
        gallery.push_back({"Board/ajboard" + ending, [pair] { return BoardSheet(pair); }});
    }
    gallery.push_back({"ajlast.png", [] { return Strip(kFootFrames, Dissolving); }});
    gallery.push_back({"orvikrun8.png", TestLevelSheet});
    gallery.push_back({"ufocreate.png", [] { return Strip(kSaucerFrames, Saucer); }});
    gallery.push_back({"tardis.png", [] { return Strip(kCapsuleFrames, Capsule); }});
    gallery.push_back({"podracer.png", [] { return Strip(kSledFrames, Sled); }});
    gallery.push_back({"machine.png", [] { return Strip(kMachineFrames, Machine); }});
}

}  // namespace art
