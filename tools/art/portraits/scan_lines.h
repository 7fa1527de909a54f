#pragma once

#include "kit/canvas.h"

namespace art::portraits {

// How far the machine has got with someone. Everything beyond a ragged line has turned.
struct Breakup {
    Point front;    // a point on that line
    Point heading;  // a unit step across it, into the part that has turned
    double tear;    // how many pixels a band of rows may slip sideways
    int seed = 0;
    int pitch = 2;  // rows from one scan line to the next
};

// The picture turning into green scan lines and shedding ones and zeros.
Canvas BrokenUp(const Canvas& picture, const Breakup& breakup);

}  // namespace art::portraits
