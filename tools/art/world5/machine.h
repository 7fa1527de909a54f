#pragma once

#include "kit/canvas.h"

// World 5: slabs of circuit adrift inside the machine. Its layers are shown at half strength on
// black, so they are drawn twice as bright as they look. Magenta is kept for the foes.
namespace art::machine {

inline const Ramp kPhosphor{0x021008, 0x06301c, 0x0a5c34, 0x12a150, 0x38d878, 0x6bffa8, 0xdcffe8};
// What lies farthest off is bluer.
inline const Ramp kDeep{0x021418, 0x05303a, 0x085058, 0x0e7c7c, 0x1cb0a0, 0x58ecd0, 0xd0fff4};

// A column of digits that has fallen as far as `head` and fades above it.
void DrawRain(Canvas& canvas, int x, int head, int digits, bool large, const Ramp& light);

// A track of copper through whole pixels, ending in a ring.
void DrawTrace(Canvas& canvas, const Points& through, Color track, Color ring);
// The processor that watches: a chip on its corner, with an eye for a die.
void DrawCore(Canvas& canvas, Point centre, double radius);

// A tower of glowing edges, seen corner-on, that narrows in steps to a spire.
struct Tower {
    int x, top, foot, reach;
};
void DrawTower(Canvas& canvas, const Tower& tower, const Ramp& light);

// The layers, as views, from the farthest.
Canvas Mainboard();
Canvas Downpour();
Canvas Skyline();

Canvas Slab(int width);
// The cubes of data that tumble past in front.
Canvas Packet();

}  // namespace art::machine
