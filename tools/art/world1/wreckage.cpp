/*
 * Draws the wrecked wheel station, a module torn from it, and the satellite, out of a few shared
 * parts: modules, solar wings, girders and scraps. The parts are laid out along a Slant, which
 * turns a distance along and across an axis into a point of the canvas, and whose Local turns a
 * pixel back. Nothing sorts by depth, so the order of the calls decides what hides what. Damage
 * comes from Hash, Noise and seeded Random, and so repeats exactly.
 */
#include <cmath>
#include <numbers>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/crags.h"
#include "world1/space.h"

namespace art::space {
namespace {

const Ramp kSolarCells{0x1a1a50, 0x22307a, 0x2e4c96, 0x4a78b8};

// The wheel leans by this many degrees and is seen this much flatter than a circle.
constexpr double kWheelLean = 24, kWheelFlatness = 0.44;

// A stretch of an axis, and everything within `reach` of it on either side.
Mask Slab(const Slant& axis, double from, double to, double reach) {
    return Polygon({axis(from, -reach), axis(to, -reach), axis(to, reach), axis(from, reach)});
}

// A cylinder of hull, ringed with seams.
void DrawModule(Canvas& canvas, const Slant& axis, double from, double to, double radius, const Ramp& metal) {
    constexpr double kAround[] = {0.6, 0.95, 0.8, 0.6, 0.4, 0.2, 0.05, 0.25};
    canvas.Paint(Slab(axis, from, to, radius), [&](int x, int y) {
        // Local coordinates make the shading follow the cylinder whichever way it leans.
        const Point p = axis.Local(x, y);
        const double around = p.y / radius;
        // A seam 1.2 pixels wide comes round every 11. The square of `around` bends it by up to 2
        // pixels at the sides, which makes the cylinder look round.
        const bool seam = std::fmod(p.x - from + 2 * around * around, 11) > 9.8;
        // Eight strips run from one side to the other: halfway to the first side, `around` is -0.5
        // and picks strip 2, or 0.8. The clamp catches pixels right on the edge, where the index
        // would be 8.
        return metal.At(kAround[std::clamp(static_cast<int>((around + 1) * 4), 0, 7)] - 0.22 * seam);
    });
}

// A wing of solar cells on a spar, some of them shot out.
void DrawSolarWing(Canvas& canvas, const Slant& spar, double length, double reach, const Ramp& cells) {
    constexpr double kCell = 6;
    canvas.Paint(Slab(spar, 0, length, reach), [&](int x, int y) {
        // Moving y by `reach` makes it run from 0 to twice the reach. Around 0 the cast would
        // otherwise merge two rows into one.
        const Point p = spar.Local(x, y) + Point{0, reach};
        const int column = static_cast<int>(p.x / kCell), row = static_cast<int>(p.y / kCell);
        // Cells go missing more often towards the tip: the threshold is about 0.09 halfway along
        // and nears 0.7 at the end. The first column has 0 and stays whole.
        if (Hash(column, row, 3) < std::pow(column * kCell / length, 3) * 0.7) return kClear;
        if (std::fmod(p.x, kCell) < 1.1 || std::fmod(p.y, kCell) < 1.1) return cells[0];
        return cells[(column + row) % 5 == 2 ? 3 : (column + row) % 5 < 4 ? 2 : 1];
    });
    canvas.Fill(Line({spar(-5, 0), spar(length + 2, 0)}), Mix(cells[3], kHull[3], 0.6));
}

// A lattice girder.
void DrawGirder(Canvas& canvas, const Slant& axis, double length, double reach, const Ramp& metal) {
    Points lattice;
    // The points switch sides from bay to bay. A length of 34 and a reach of 3.5 give bays of 5.25
    // and seven points. The reach must be above 0, or the loop would not end.
    for (int bay = 0; bay * reach * 1.5 < length; ++bay)
        lattice.push_back(axis(bay * reach * 1.5, bay % 2 ? reach : -reach));
    canvas.Fill(Line(lattice, 1.2), metal[2]);
    // This rail stops 5 pixels short while the other runs on and bends outwards, so that the end
    // looks torn off.
    canvas.Fill(Line({axis(0, reach), axis(length - 5, reach)}, 1.6), metal[1]);
    canvas.Fill(Line({axis(0, -reach), axis(length, -reach), axis(length + 4, -reach - 3)}, 1.6), metal[3]);
}

// One half of the wheel's rim, built up slice by slice from its underside. A bite is torn out of it.
void DrawRim(Canvas& canvas, const Slant& wheel, double radius, bool near_half) {
    constexpr double kSections = 24, kTearAt = 0.09, kTearReach = 0.075;
    const Noise ragged{31, 3};
    const int thickness = static_cast<int>(radius / 5);
    // Slices go from the underside up, each covering most of the one below. At a radius of 54 the
    // thickness is 10, which makes 11 slices, shifted from 5 pixels down to 5 up.
    for (int slice = thickness; slice >= 0; --slice) {
        canvas.Paint(Disc(wheel.origin, radius + thickness), [&](int x, int y) {
            const Point p = wheel.Local(x, y) - Point{0, slice - thickness / 2.0};
            const double out = std::hypot(p.x, p.y / kWheelFlatness) / radius;
            // Leaving out the other half lets WheelStation draw the axle and spokes between the
            // two. That needs kClear to leave what is already painted there.
            if (out > 1 || out < 0.8 || (p.y > 0) != near_half) return kClear;
            const double turn = std::atan2(p.y / kWheelFlatness, p.x) / (2 * std::numbers::pi);
            // Turns are fractions of a circle. The bite is centred on 0.09, about 32 degrees, and
            // reaches about 27 degrees to each side, give or take the noise. This places it in the
            // near half.
            const double intact =
                std::abs(turn - kTearAt) - kTearReach + 0.03 * (ragged(slice * 2, out * 40) - 0.5);
            // Within the bite, stubs of the outer edge still jut out on one slice in five.
            if (intact < 0) return intact > -0.03 && slice % 5 == 0 && out > 0.97 ? kHull[3] : kClear;
            if (intact < 0.008) return slice % 4 == 1 ? kPink[1] : kHull[0];
            // Adding 1 keeps `section` between 12 and 36, so that the cast rounds down and the
            // remainder is never negative.
            const double section = (turn + 1) * kSections, within = section - std::floor(section);
            const bool painted = static_cast<int>(section) % 6 == 1;
            if (slice == 0)
                return painted ? kPink[1] : kHull.At(0.74 - 0.16 * p.x / radius - 0.25 * (within < 0.12));
            // Windows run along the middle slice, three to a section. Hashing the window's number
            // gives all its pixels the same answer, lit or dark.
            if (slice == thickness / 2 && std::fmod(within * 3, 1) > 0.45)
                return Hash(static_cast<int>(section * 3), 0, 2) < 0.55 ? kCyan[2] : kHull[0];
            // The near half shows its outer wall, brighter on the left; the far half shows its
            // inner wall, which faces the other way and is brighter on the right.
            return kHull.At(0.3 + (near_half ? -0.24 : 0.16) * p.x / radius - 0.2 * (within < 0.12));
        });
    }
}

void ScatterScraps(Canvas& canvas, Point centre, double reach, int count) {
    Random random(count);
    for (int scrap = 0; scrap < count; ++scrap) {
        const double out = random.Real(0.2, 1) * reach, size = random.Real(1, 3.4);
        // Braces fix the order of these two draws from left to right; in the arguments of an
        // ordinary call it would be left open.
        const Slant slant{centre + Point{out, 0}.Rotated(random.Real(-30, 110)), random.Real(0, 180)};
        Bevel(canvas,
              Polygon({slant(-size, -size / 2), slant(size, -size), slant(size / 2, size / 2),
                       slant(-size, size)}),
              {kHull[1], kHull[2], kHull[3]});
    }
}

// A length of the station that broke away, with its wings.
void DrawLostModule(Canvas& canvas, const Slant& axis) {
    // The girder and the wings' spars start inside the module's outline, so the module drawn over
    // them hides the joints.
    DrawGirder(canvas, {axis(20, 0), axis.degrees}, 34, 3.5, kHull);
    DrawSolarWing(canvas, {axis(0, -12), axis.degrees - 90}, 36, 9, kSolarCells);
    DrawSolarWing(canvas, {axis(0, 12), axis.degrees + 78}, 24, 9, kSolarCells);
    DrawModule(canvas, axis, -36, -26, 4, kHull);
    DrawModule(canvas, axis, -28, 22, 8, kHull);
    for (const int along : {-22, -11, 11})
        canvas.Fill(Disc(axis(along, 0), 1.6), along < 0 ? kCyan[1] : kHull[0]);
    ScatterScraps(canvas, axis(46, 0), 24, 6);
}

}  // namespace

Canvas WheelStation(int radius) {
    Canvas station(3 * radius, 3 * radius);
    const Slant wheel{{1.5 * radius, 1.5 * radius}, kWheelLean}, axle{wheel.origin, kWheelLean - 90};
    // Angles are those of the wheel before it is flattened, the same that DrawRim measures its
    // bite in.
    const auto on_rim = [&](double degrees, double share) {
        const Point p = Point{radius * share, 0}.Rotated(degrees);
        return wheel(p.x, p.y * kWheelFlatness);
    };
    const auto spoke = [&](double degrees, double share) {
        Bevel(station, Line({on_rim(degrees, 0.1), on_rim(degrees, share)}, radius / 15.0),
              {kHull[1], kHull[2], kHull[4]});
    };
    // From here on the order runs from back to front: far rim, lower axle, far spokes, upper axle
    // and hub, near spokes, near rim.
    DrawRim(station, wheel, radius, false);
    DrawModule(station, axle, -0.78 * radius, 0, radius * 0.07, kHull);
    spoke(210, 0.8);
    spoke(300, 0.8);
    DrawModule(station, axle, 0, 0.72 * radius, radius * 0.05, kHull);
    DrawModule(station, axle, -0.16 * radius, 0.26 * radius, radius * 0.15, kHull);
    DrawModule(station, axle, 0.26 * radius, 0.36 * radius, radius * 0.1, kHull);
    // This spoke points into the bite, so it breaks off at half the radius with no rim to meet.
    spoke(30, 0.5);
    spoke(120, 0.82);
    DrawRim(station, wheel, radius, true);
    DrawSolarWing(station, {axle(0.66 * radius, 6), kWheelLean}, radius * 0.55, radius * 0.11, kSolarCells);
    DrawSolarWing(station, {axle(0.66 * radius, -6), kWheelLean + 180}, radius * 0.45, radius * 0.11,
                  kSolarCells);
    station.Fill(Line({axle(0.7 * radius, 0), axle(0.98 * radius, 0)}), kHull[4]);
    station.Fill(Disc(axle(radius, 0), 1.5), kPink[2]);
    // The scraps drift around the bite, at 32 degrees. Their number, 13 for a radius of 54, is
    // also their seed.
    ScatterScraps(station, on_rim(32, 0.85), radius * 0.55, radius / 4);
    return station;
}

Canvas Wreckage() {
    Canvas view = BlankView();
    DrawCentred(view, WheelStation(54), 124, 128);
    DrawLostModule(view, {{640, 130}, -20});
    DrawGirder(view, {{860, 76}, 32}, 40, 3.5, kHull);
    ScatterScraps(view, {880, 70}, 36, 5);
    return view;
}

Canvas Satellite() {
    const Ramp metal{0x14102c, 0x2c2c54, 0x4c5480, 0x7480a8, 0xa0b0cc, 0xd4e0f0};
    const Ramp foil{0x301428, 0x5c2838, 0x8c4448, 0xb86c58, 0xe0a078};
    const Ramp cells{0x0c1030, 0x183478, 0x2458a8, 0x58a4dc};
    Canvas satellite(160, 70);
    const Slant axis{{78, 38}, -12}, body{axis.origin, axis.degrees - 90};
    // The wings end 76 pixels from the origin, which leaves the left one barely a pixel of canvas
    // to spare.
    DrawSolarWing(satellite, {axis(22, 0), axis.degrees}, 54, 12, cells);
    DrawSolarWing(satellite, {axis(-22, 0), axis.degrees + 180}, 54, 12, cells);
    DrawModule(satellite, axis, -21, 21, 3, metal);
    Shade(satellite, Polygon({axis(-4, 16), axis(4, 16), axis(9, 28), axis(-9, 28)}), metal, {.level = 0.35});
    DrawModule(satellite, body, -17, 14, 13, foil);
    // The stripes follow the canvas and not the body, and must come after the module that they
    // cover.
    satellite.Paint(Slab(body, -12, -7, 13),
                    [&](int x, int y) { return (x + y) % 6 < 3 ? metal[4] : metal[0]; });
    for (const int down : {-6, -3, 0, 3}) satellite.Fill(Line({axis(2, down), axis(9, down)}), foil[0]);
    satellite.Fill(Disc(axis(-7, 1), 1.6), kCyan[2]);
    const Slant dish{axis(-3, -19), -34};
    satellite.Fill(Ellipse(dish(0, 2), 14, 7, dish.degrees), metal[1]);
    const Mask bowl = Ellipse(dish(0, -1), 17, 6, dish.degrees);
    Shade(satellite, bowl, metal, {.roundness = 6, .level = 0.55, .contrast = -0.45});
    satellite.Fill((bowl - bowl.Shrunk()) | Line({dish(0, 0), dish(0, -13)}), metal[4]);
    satellite.Fill(Disc(dish(0, -14), 1.6), kPink[2]);
    // The silhouette is taken when all parts are in place, and the outline comes after the tint so
    // that it keeps its own dark tone.
    const Mask all = satellite.Silhouette();
    Tint(satellite, all.Rim(0, -1), kCyan[3], 0.55);
    Outline(satellite, kNebula[0]);
    return satellite;
}

}  // namespace art::space
