#pragma once

#include "score/score.h"

// The drums that the pieces share. A part calls each by its function's name in lower case; Hat and
// OpenHat are "hat" and "open". Levels are in decibels against the lead.
namespace orvik::sound {

Instrument Kick(double level);
Instrument Snare(double level);
Instrument Clap(double level);
Instrument Tom(double level);
Instrument Block(double level);
Instrument Hat(double level);
Instrument OpenHat(double level);
Instrument Shaker(double level);
Instrument Crash(double level);

}  // namespace orvik::sound
