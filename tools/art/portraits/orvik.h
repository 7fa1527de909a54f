#pragma once

#include "portraits/face.h"
#include "portraits/hands.h"

// Orvik, turned to the left. His head and shoulders share one origin, at the base of his neck: the top
// of his hair is 105 units above it.
namespace art::portraits {

Tones OrvikJacket();
Tones OrvikTrim();

void DrawOrvikHead(const Pen& pen, const Expression& expression);
// His neck and the standing collar around it.
void DrawOrvikCollar(const Pen& pen);
// His chest and upper arms, with neck and collar.
void DrawOrvikShoulders(const Pen& pen);
// A hand and its cuff, from a wrist at the pen's origin.
void DrawOrvikHand(const Pen& pen, Gesture gesture);
// The same with the sleeve below it.
void DrawOrvikForearm(const Pen& pen, Gesture gesture);

}  // namespace art::portraits
