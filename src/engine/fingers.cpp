/*
 * Keeps a record of each accepted finger until it lifts, and judges touches and taps by it. A
 * finger without a record is ignored.
 */
#include "engine/fingers.h"

#include <cmath>

namespace orvik {
namespace {

constexpr double kTapReach = 12;  // stage units

}  // namespace

Fingers::Verdict Fingers::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // Dropping an old record of this finger first keeps it from counting as another finger.
        down_.erase(touch.finger);
        if (!multitouch_ && !down_.empty()) return Verdict::Ignored;
        down_[touch.finger] = {touch.at, touch.may_tap};
        return Verdict::Touch;
    }

    const auto found = down_.find(touch.finger);
    if (found == down_.end()) return Verdict::Ignored;
    if (touch.phase == TouchPhase::Moved) return Verdict::Touch;

    const Finger finger = down_.extract(found).mapped();
    const Vec2 travel = touch.at - finger.began;
    // Only the two end points count: a travel of (6, 8) is 10 units and may tap, (9, 9) is about
    // 12.7 and may not.
    const bool tapped =
        touch.phase == TouchPhase::Ended && finger.may_tap && std::hypot(travel.x, travel.y) <= kTapReach;
    return tapped ? Verdict::Tap : Verdict::Touch;
}

void Fingers::ForgetTaps() {
    for (auto& [id, finger] : down_) finger.may_tap = false;
}

}  // namespace orvik
