#pragma once

#include "kit/canvas.h"

namespace art {

// How a shape is lit. The light always comes from the upper left.
struct Lighting {
    double roundness = 4;    // pixels from the edge over which the surface curves away
    double level = 0.62;     // the brightness of a surface that faces the viewer, 0 to 1
    double contrast = 0.75;  // how far light and shadow depart from it
    double dither = 0;       // see Ramp::Dithered
    double grain = 0;        // speckle, as a share of the ramp
};

// Fills a shape as a rounded solid of one material.
void Shade(Canvas& canvas, const Mask& shape, const Ramp& ramp, const Lighting& lighting = {});
// Fills a shape as a flat plate with a lit upper left edge and a dark lower right one.
void Bevel(Canvas& canvas, const Mask& shape, const Ramp& ramp, int edge = 1);
// Fills a shape with a dithered gradient: the ramp's first tone on row `from`, its last on row `to`.
void Gradient(Canvas& canvas, const Mask& shape, const Ramp& ramp, int from, int to, double spread = 1);
// Moves what is already drawn inside a shape toward a colour: a cast shadow, haze, a flush.
void Tint(Canvas& canvas, const Mask& shape, Color toward, double amount);
// Draws a one-pixel line around everything on the canvas.
void Outline(Canvas& canvas, Color ink = kInk);
Canvas Outlined(Canvas picture);
// Lays soft light around a point, in a few steps of alpha so that the picture keeps a small palette.
void Glow(Canvas& canvas, Point centre, double radius, Color light, double strength = 1);

}  // namespace art
