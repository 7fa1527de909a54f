#pragma once

#include "kit/canvas.h"

// What the hero and everything Jed built for him are painted with.
namespace art::hero {

inline const Ramp kSteel{0x2c2e50, 0x565e86, 0x929cc0, 0xd0daec, 0xffffff};
inline const Ramp kBrass{0x6a3a20, 0xb87420, 0xf0b432, 0xffe680};
inline const Ramp kTeal{0x123c54, 0x16707c, 0x22aca4, 0x7ce8cc};
// Jets, sparks and glass. The dark end holds its own against a bright sky.
inline const Ramp kPlasma{0x3420a0, 0x2c6cf0, 0x3cd8f8, 0xb8fcff, 0xffffff};

// Lays a picture down so that its pixel `anchor` falls on the pixel nearest to `at`.
void Pin(Canvas& canvas, const Canvas& picture, Point anchor, Point at);
// The same, with a line around the picture that parts it from whatever is behind.
void PinOutlined(Canvas& canvas, const Canvas& picture, Point anchor, Point at);
// Fills an outlined shape in flat tones: tone 2, a lit edge above and two bands of shadow below.
void Solid(Canvas& canvas, const Mask& shape, const Ramp& ramp, int shadow = 2);
// Glass over whatever is already drawn: a faint tint, a bright edge and an outline.
void Glaze(Canvas& canvas, const Mask& pane);
// A four-pointed glint.
Mask Twinkle(Point centre, int reach);
// A jet's flame from its nozzle to its tip, hottest in the middle; the ramp's last tone is the core.
void Flame(Canvas& canvas, Point nozzle, double radius, Point tip, const Ramp& heat);

}  // namespace art::hero
