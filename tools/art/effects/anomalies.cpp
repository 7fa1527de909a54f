/*
 * Draws two atoms and a tear in space. Atom gets its depth from order alone: the far halves of the
 * orbits, then the nucleus, then the near halves, with DrawOrbit called twice per orbit. Rip
 * computes one outline and paints its rims, its dark inside and its stars from grown and shrunk
 * copies of that mask.
 */
#include <cmath>

#include "effects/effect_parts.h"
#include "kit/noise.h"
#include "kit/passes.h"

namespace art::effects {
namespace {

const Ramp kPlasma{0x2d1b5a, 0x7c2ca0, 0xd048c0, 0xff98dc, 0xffffff};

// An electron's path: its half axes, its tilt, and where the electron is on it.
struct Orbit {
    double length, girth, tilt, phase;
};

// Draws the near or the far half of an orbit, hottest just behind the electron.
void DrawOrbit(Canvas& canvas, Point centre, const Orbit& orbit, bool near) {
    const auto at = [&](double degrees) {
        const Point round = Point{1, 0}.Rotated(degrees);
        return centre + Point{round.x * orbit.girth, round.y * orbit.length}.Rotated(orbit.tilt);
    };
    for (int behind = 350; behind >= 0; behind -= 10) {
        const double degrees = orbit.phase - behind;
        // The half is chosen by the untilted x, so a segment, and the electron with it, is drawn
        // in exactly one of the two passes.
        if ((Point{1, 0}.Rotated(degrees).x > 0) != near) continue;
        const int heat = 2 + (behind < 180) + (behind < 60);
        canvas.Fill(Line({at(degrees), at(degrees + 10)}, behind < 90 ? 2 : 1.3), kAqua[heat]);
        if (behind == 0) Cel(canvas, Disc(at(degrees), 2.8), kGold, 1);
    }
}

Canvas Atom(int width, int height, std::initializer_list<Orbit> orbits, double spin) {
    Canvas canvas(width, height);
    const Point centre{width / 2.0, height / 2.0};
    for (const Orbit& orbit : orbits) DrawOrbit(canvas, centre, orbit, false);
    for (int particle = 6; particle >= 0; --particle) {
        const Point at = centre + Point{particle ? 5.2 : 0, 0}.Rotated(particle * 60 + spin);
        const Ramp& ramp = particle % 2 ? kPlasma : kRed;
        canvas.Fill(Disc(at, 4.6), ramp[0]);
        Puff(canvas, at, 3.8, ramp);
        canvas.Fill(Dot(at + Point{-1.5, -1.5}), kWhite);
    }
    for (const Orbit& orbit : orbits) DrawOrbit(canvas, centre, orbit, true);
    return Outlined(canvas);
}

// Over twelve frames the first two electrons go round once (12 times 30 is 360 degrees) and the
// third twice. The nucleus turns 120 degrees, which puts the ring's alternating colours back where
// they began, so the strip loops.
Canvas FlyingAtom(int frame) {
    const double phase = frame * 30;
    return Atom(40, 80, {{36, 10, 16, phase}, {36, 10, -16, phase + 150}, {16, 13, 90, phase * 2}},
                frame * 10);
}

Canvas AtomBall() {
    return Atom(38, 38, {{16, 9, 45, 70}, {16, 9, -45, 290}}, 15);
}

// A ragged slit with stars behind it and lightning crawling off its lips.
Canvas Rip(int frame) {
    constexpr double kAxis = 17;
    Canvas canvas(100, 34);
    Points lips;
    for (int corner = 0; corner < 28; ++corner) {
        // Corners 0 to 13 run along the upper lip and 14 to 27 come back along the lower, where
        // corner 14 gives 14 and 27 gives 1. The taper is zero at 0 and 14, so the slit closes to
        // a point at both ends.
        const int along = corner < 14 ? corner : 28 - corner;
        const double taper = std::pow(1 - std::abs(along - 7) / 7.0, 0.9);
        const double gape = taper * (7 + corner % 2 * 3.5 + Hash(corner, frame) * 2.5);
        lips.push_back({4 + along * 6.5 + Hash(corner, 9) * 3, kAxis + (corner < 14 ? -gape : gape)});
    }
    const Mask slit = Polygon(lips);
    for (int arc = 0; arc < 4; ++arc) {
        // The index stays between 2 and 26, within the 28 corners and clear of the closed ends.
        const Point root = lips[2 + arc * 7 + (frame * 2 + arc) % 4];
        const double out = root.y < kAxis ? -1 : 1;
        canvas.Fill(Line(Placed({{0, 0}, {3, 4 * out}, {-1, 5 * out}, {3, 9 * out}}, root)), kAqua[3]);
    }
    canvas.Fill(slit.Grown(2), kPlasma[2]);
    canvas.Fill(slit.Grown(), kPlasma[4]);
    canvas.Fill(slit, kPlasma[1]);
    canvas.Fill(slit.Shrunk(), kPlasma[0]);
    // Five frames at 4 pixels make up the 20-column repeat, so the drift of the stars loops.
    canvas.Paint(slit.Shrunk(3),
                 [&](int x, int y) { return Hash((x + frame * 4) % 20, y) < 0.04 ? kAqua[4] : kInk; });
    Outline(canvas, kPlasma[0]);
    return canvas;
}

}  // namespace

void AddAnomalies(Gallery& gallery) {
    gallery.push_back({"atoms2.png", [] { return Strip(12, FlyingAtom); }});
    gallery.push_back({"atomball.png", AtomBall});
    gallery.push_back({"spacerip.png", [] { return Strip(5, Rip); }});
}

}  // namespace art::effects
