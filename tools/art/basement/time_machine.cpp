/*
 * Paints a glass booth in two passes over one canvas: DrawTimeMachine lays down the shadow, the
 * cable, the housing, the coils and the dial and leaves the chamber a flat dark iron, then
 * LightTimeMachine fills that chamber with a vortex and adds glints and lamps. Both take the
 * window from Chamber(), so its shape is set in one place. The lighting has to come second,
 * because the drawing pass covers the chamber and would wipe the vortex out.
 */
#include <cmath>

#include "basement/basement.h"
#include "kit/passes.h"

namespace art::basement {
namespace {

// The arrow that leaves the basement falls on the dark of the booth, above the vortex.
constexpr int kAxis = 519;
constexpr Point kDial{kAxis, 112}, kVortex{kAxis, 218};
const Ramp kField{0x101c30, 0x14344a, 0x1c5460, 0x2c8080, 0x5ec8b8};

Mask Chamber() {
    return RoundBox(kAxis - 28, 140, 56, 104, 10);
}

// A part turned on a lathe: lit down its left side.
void Turned(Canvas& room, const Mask& shape, const Ramp& metal) {
    room.Paint(shape, [&](int x, int y) {
        const double across = static_cast<double>(x - shape.Left()) / shape.Width();
        // Brightness peaks at 0.95 a quarter of the way across and drops by 1.2 per full width:
        // 0.65 at the left edge, about 0.05 at the right.
        return metal.Dithered(0.95 - std::abs(across - 0.25) * 1.2, x, y, 0.6);
    });
    room.Fill(shape.Rim(0, 1), metal[0]);
}

void DrawDial(Canvas& room) {
    Bevel(room, Disc(kDial, 14), kBrass);
    room.Fill(Disc(kDial, 11), kPaper[2]);
    for (int hour = 0; hour < 12; ++hour)
        room.Fill(Disc(kDial + Point{0, 9}.Rotated(30 * hour), 0.8), kWood[1]);
    room.Fill(Line({kDial + Point{-4, -3}, kDial, kDial + Point{5, -6}}, 1.4), kWood[0]);
}

}  // namespace

// A glass booth between two coils, under a copper dome with a clock in it.
void DrawTimeMachine(Canvas& room) {
    const Mask dome = Ellipse({kAxis, 132}, 38, 40) & Box(kAxis - 38, 90, 76, 42);
    const Mask booth = Box(kAxis - 35, 132, 70, 120);
    CastShadow(room, dome | booth, 7);
    Tint(room, Ellipse({kAxis + 3, 275}, 56, 7), kGloom, 0.5);
    const Mask cable =
        Curve({{kAxis - 30, 268}, {470, 280}, {486, 292}, {460, 300}, {446, 284}, {430, 274}}, 3);
    Bevel(room, cable, {kGloom, kIron[0], kIron[1]});
    Turned(room, booth, kIron);
    Turned(room, dome, kCopper);
    Turned(room, Box(kAxis - 42, 129, 84, 8), kCopper);
    Turned(room, Box(kAxis - 40, 248, 80, 10), kCopper);
    Turned(room, Box(kAxis - 46, 258, 92, 18), kIron);
    room.Paint(Box(kAxis - 44, 263, 88, 7),
               [](int x, int y) { return (x + y) / 6 % 2 ? kBrass[1] : kIron[0]; });
    for (int x = kAxis - 38; x < kAxis + 40; x += 8)
        room.Fill(Box(x, 132, 2, 2) | Box(x + 1, 252, 2, 2), kCopper[0]);
    for (const int x : {kAxis - 40, kAxis + 40}) {
        room.Fill(Box(x - 1, 137, 3, 112), kIron[1]);
        for (int y = 188; y < 244; y += 4) Turned(room, RoundBox(x - 5, y, 11, 4, 2), kCopper);
    }
    // Two pixels wider than the lit window, which leaves an iron frame around the vortex.
    room.Fill(Chamber().Grown(2), kIron[0]);
    DrawDial(room);
}

void LightTimeMachine(Canvas& room) {
    room.Paint(Chamber(), [](int x, int y) {
        const Point from = PixelCentre(x, y) - kVortex;
        const double distance = std::hypot(from.x, from.y * 0.7);
        // Doubling the angle gives two arms, and adding the distance winds them into a spiral. The
        // jump of atan2 from pi to minus pi becomes two whole turns of the sine, so no seam shows.
        const double arm = std::sin(2 * std::atan2(from.y, from.x) + distance * 0.42);
        return kField.Dithered(std::exp(-distance / 20) * (1 + arm * 0.5) + 0.05, x, y, 0.7);
    });
    room.Fill(Box(kAxis - 24, 150, 2, 26) | Box(kAxis - 24, 180, 2, 5), kField[2]);
    for (int lamp = 0; lamp < 5; ++lamp)
        room.Fill(Box(kAxis - 15 + lamp * 7, 245, 3, 2), lamp == 3 ? kBrass[2] : kField[4]);
}

}  // namespace art::basement
