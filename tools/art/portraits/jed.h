#pragma once

#include "portraits/face.h"
#include "portraits/hands.h"

// Jed, turned to the right. His head and shoulders share one origin, at the base of his neck: the top
// of his curls is 108 units above it.
namespace art::portraits {

void DrawJedHead(const Pen& pen, const Expression& expression);
void DrawJedShoulders(const Pen& pen);
// A hand with its turned-up cuff and its sleeve, from a wrist at the pen's origin.
void DrawJedForearm(const Pen& pen, Gesture gesture);

}  // namespace art::portraits
