#pragma once

#include "runner/hero.h"

namespace orvik {

// The hero's two deaths: blown up, and gone in a puff. A missile that is shot blows up the same way.
Sequence Boom();
Sequence Dust();

// On foot, from a sheet that starts with nine frames of running, one in the air and one of pushing off.
Gait OnFoot(const Sheet& running);

// The hero's sequences in one pair of sneakers.
struct WornPair {
    // `shoeChange` is the pair's number minus 1. Anything else gives the starting pair.
    explicit WornPair(double shoeChange);

    Gait on_foot, on_board;
    Sequence GetOn;  // stepping onto the board
    Sequence shooting;
};

}  // namespace orvik
