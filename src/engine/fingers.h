#pragma once

#include <map>

#include "engine/touch.h"

namespace orvik {

// Follows the fingers on the screen, to tell which touches count and which of them are taps.
class Fingers {
public:
    enum class Verdict { Ignored, Touch, Tap };

    // Until this is called, a finger that comes down beside another is ignored.
    void EnableMultitouch() { multitouch_ = true; }
    // A tap is a touch that ends near where it began.
    Verdict Follow(const Touch& touch);
    // The fingers that are down now will end without a tap.
    void ForgetTaps();

private:
    struct Finger {
        Vec2 began;
        bool may_tap;
    };

    std::map<int, Finger> down_;
    bool multitouch_ = false;
};

}  // namespace orvik
