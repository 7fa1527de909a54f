#pragma once

#include "kit/canvas.h"

// The bold, flat-banded look of foes, effects and icons. Its ramps have five tones: contour, shadow,
// body, light and gleam.
namespace art::cartoon {

inline constexpr Color kWhite{0xffffff};
inline const Ramp kGold{0x5a2a14, 0xb8621a, 0xf0a422, 0xffd84a, 0xfffac8};
inline const Ramp kSteel{0x24223e, 0x586088, 0x96a4c4, 0xd2e0ee, 0xffffff};
inline const Ramp kRed{0x480c28, 0x961a38, 0xd82c3c, 0xff6450, 0xffb496};
inline const Ramp kAqua{0x10304e, 0x1a6c94, 0x2cb0c8, 0x5ee6e0, 0xdcfff8};
inline const Ramp kBone{0x4a3038, 0xa88c84, 0xdcc8a8, 0xf8ecd0, 0xffffff};
inline const Ramp kFire{0x8a1c34, 0xe03c28, 0xff8c22, 0xffd84a, 0xfffce6};

// Paints a solid in bands about `depth` pixels wide, lit from the upper left, with a contour
// wherever it lies over something else.
void Cel(Canvas& canvas, const Mask& shape, const Ramp& ramp, int depth = 2);
// The same material one tone darker, for limbs on the far side.
Ramp InShadow(const Ramp& ramp);
// Lays a small picture by its upper left corner, with a contour wherever it lies over something else.
void Stick(Canvas& canvas, const Canvas& picture, Point corner, Color contour = kClear);

// The one pixel that holds a point.
Mask Dot(Point at);
// A star whose first point is straight up until it is turned.
Mask Star(Point centre, int points, double outer, double inner, double degrees = 0);
// A four-pointed glint with a white heart.
void Twinkle(Canvas& canvas, Point centre, int reach, Color light);
// A round puff of smoke or flame, darkest at its lower right.
void Puff(Canvas& canvas, Point centre, double radius, const Ramp& ramp);

}  // namespace art::cartoon
