/*
 * Paints the ringed planet, the moons and the tumbling rocks, each on a canvas of its own, and
 * sets four of these bodies into one view. For the planet and moons a pixel is first measured in
 * radii from the centre, so the helpers for light, rings and clouds work at any size. Light falls
 * from the upper left throughout. Moons and rocks take their shapes from a seeded Random, so the
 * order in which numbers are drawn from it is part of the picture.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/crags.h"
#include "world1/space.h"

namespace art::space {
namespace {

const Ramp kGasGiant{0x1c1650, 0x20205e, 0x243272, 0x274884, 0x2a6296,
                     0x307ea4, 0x3c9cb2, 0x56b8c0, 0x80d2cc};
const Ramp kRings{0x281a56, 0x462a7a, 0x6c4094, 0x9458a8, 0xb878b8, 0xd89cc8};
const Ramp kStone{0x30244c, 0x483c68, 0x6c5c88, 0x9484a8, 0xc0b0c8};

// The rings lean by this many degrees and are this much flatter than a circle. They reach from
// and to so many radii of the planet.
constexpr double kRingLean = -17, kRingFlatness = 0.27, kRingsFrom = 1.3, kRingsTo = 2.05;

// How squarely the light falls on a ball of radius 1 at a point of its disc.
double Daylight(Point p) {
    const double z = std::sqrt(std::max(0.0, 1 - p.x * p.x - p.y * p.y));
    return std::max(0.0, -0.66 * p.x - 0.5 * p.y + 0.56 * z);
}

// The brightness of the rings at a point, in radii along and across them; 0 where there are none.
double RingAt(Point p) {
    constexpr double kBands[] = {0.3, 0.45, 0.6, 0.8, 1, 0.8, 0.85, 0, 0.6, 0.8, 0.6, 0.4};
    // Dividing y by the flatness turns the ellipse back into a circle. A point 1.675 radii along
    // and 0 across gives 0.5, hence band 6 of 12 and a brightness of 0.85. Band 7 is 0, which
    // leaves a gap in the rings.
    const double out = (std::hypot(p.x, p.y / kRingFlatness) - kRingsFrom) / (kRingsTo - kRingsFrom);
    return out < 0 || out >= 1 ? 0 : kBands[static_cast<int>(out * std::size(kBands))];
}

// The brightness of the planet's belts of cloud, which bend around one great storm.
double CloudAt(Point p) {
    const Noise belts{8, 9, 2}, eddies{9, 11, 2};
    const double z = std::sqrt(std::max(0.0, 1 - p.x * p.x - p.y * p.y));
    // Tilting the ball by the rings' own flatness makes the belts curve in step with the rings in
    // front of it.
    const double latitude = p.y - z * kRingFlatness;
    // The belts are wound up around the storm.
    const Point storm{-0.14, -0.42};
    const Point off{p.x - storm.x, (latitude - storm.y) * 2.2};
    // The turn is 420 degrees at the heart of the storm and falls to none at a distance of 0.5.
    // Beyond that the belt follows the latitude again, stirred a little by the eddies.
    const Point wound = off.Rotated(420 * std::pow(std::max(0.0, 1 - off.Length() / 0.5), 1.5));
    const double belt = (storm.y + wound.y / 2.2) * 62 +
                        6 * eddies(std::asin(std::clamp(p.x, -1.0, 1.0)) * 50, latitude * 110);
    return std::round(belts(belt) * 5) / 5;
}

}  // namespace

Canvas RingedPlanet(int radius) {
    Canvas planet(radius * 9 / 2, radius * 5 / 2);
    const Point centre{planet.Width() / 2.0, planet.Height() / 2.0};
    planet.Paint(planet.Whole(), [&](int x, int y) {
        // Turning back by the lean lays the rings level, as RingAt and CloudAt expect, while
        // Daylight takes the unturned p.
        const Point p = (PixelCentre(x, y) - centre) * (1.0 / radius), level = p.Rotated(-kRingLean);
        const double out = p.Length(), ring = RingAt(level);
        // The rings' far half, where level.y is not above 0, must give way to the ball; their near
        // half passes in front of it.
        if (ring > 0 && (out > 1 || level.y > 0)) {
            const bool eclipsed =
                level.x > 0 && level.y < 0.1 && std::hypot(level.x - 0.5, level.y * 1.1) < 1;
            return kRings.Dithered(eclipsed ? ring * 0.25 : ring * (0.84 - 0.12 * level.x), x, y, 0.3);
        }
        // Off the ball and the rings all is clear, but for a faint halo 0.05 radii wide on the lit
        // side.
        if (out > 1) return kCyan[2].WithAlpha(out < 1.05 && p.x + p.y < -0.2 ? 0.16 : 0);
        // The last term does not depend on daylight, so the belts still show faintly on the night
        // side.
        double brightness =
            std::pow(Daylight(p), 0.85) * (0.52 + 0.62 * CloudAt(level)) + 0.07 * CloudAt(level);
        // The rings' shadow is the rings themselves moved down by 0.11 radii. The rings have
        // already been returned above, so it shows only on bare cloud.
        if (level.y > 0 && RingAt({level.x, level.y - 0.11}) > 0) brightness *= 0.4;
        // A rim of 1.5 pixels keeps the unlit edge apart from a dark sky.
        if (out > 1 - 1.5 / radius && Daylight(p) == 0) return kGasGiant[2];
        return kGasGiant.Dithered(brightness, x, y, 0.5);
    });
    return planet;
}

Canvas Moon(int radius, const Ramp& ramp, int seed) {
    const Noise seas{seed, radius * 0.55, 3};
    const Point centre{radius + 0.0, radius + 0.0};
    Random random(seed);
    Mask craters;
    for (int crater = 0; crater < radius / 2; ++crater) {
        // Those near the edge are foreshortened.
        const double out = std::sqrt(random.Real(0, 0.8)), degrees = crater * kGoldenAngle;
        const double size = radius * random.Real(0.05, 0.16);
        craters = craters | Ellipse(centre + Point{out * radius, 0}.Rotated(degrees),
                                    size * std::sqrt(1 - out * out), size, degrees);
    }
    const auto ground = [&](int x, int y) {
        // A crater pixel whose neighbour to the upper left is outside lies under the near wall and
        // is darkest. Just past the lower right edge, the lip catches the light at 1.25.
        if (craters.Has(x, y)) return craters.Has(x - 2, y - 1) ? 0.66 : 0.36;
        if (craters.Has(x - 1, y - 1)) return 1.25;
        return seas(x, y) < 0.44 ? 0.74 : 0.95;
    };
    Canvas moon(2 * radius, 2 * radius);
    moon.Paint(Disc(centre, radius), [&](int x, int y) {
        const Point p = (PixelCentre(x, y) - centre) * (1.0 / radius);
        return ramp.Dithered(Daylight(p) * ground(x, y), x, y, 0.4);
    });
    return moon;
}

Canvas Asteroid(int radius, int seed) {
    Random random(seed);
    Canvas rock(3 * radius, 3 * radius);
    const Point centre{1.5 * radius, 1.5 * radius};
    const double lean = random.Real(-50, 50);
    Points corners;
    for (int angle = 0; angle < 360; angle += 40) {
        const Point corner = Point{radius * random.Real(0.78, 1.1), 0}.Rotated(angle);
        // The farthest corner lies 1.1 * 1.2 = 1.32 radii out, within the 1.5 that the canvas
        // leaves on each side.
        corners.push_back(centre + Point{corner.x * 1.2, corner.y * 0.85}.Rotated(lean));
    }
    const Mask body = Polygon(corners);
    // Facets run from each side to an off-centre crown.
    const Point crown = centre + Point{-0.15, -0.2} * radius;
    // The facets reach only halfway to the crown, so this tone stays visible in the middle.
    rock.Fill(body, kStone[2]);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()], out = (a + b) * 0.5 - centre;
        // A side whose middle lies one radius out towards the light, at (-0.6, -0.8) radii, gets
        // 0.98; the opposite one gets -0.02.
        const double light = 0.48 - 0.5 * (0.6 * out.x + 0.8 * out.y) / radius;
        rock.Fill(body & Weathered(Polygon({a, b, (b + crown) * 0.5, (a + crown) * 0.5}), 1.2, 4, seed),
                  kStone.At(light));
    }
    if (radius > 6) {
        const Ramp pit{kStone[1], kStone[2], kStone[2], kStone[4]};
        DrawCrater(rock, crown + Point{0.3, 0.15} * radius, radius * 0.32, radius * 0.24, pit);
        DrawCrater(rock, crown + Point{-0.35, -0.25} * radius, radius * 0.14, radius * 0.1, pit);
    }
    // This must follow the craters, since they are not cut to the body when drawn.
    rock.Erase(rock.Whole() - body);
    rock.Fill(body.Rim(1, 1) & body.Rim(0, 1), kNebula[6]);
    return rock;
}

Canvas Planets() {
    Canvas view = BlankView();
    DrawCentred(view, RingedPlanet(58), 366, 116);
    DrawCentred(view, Moon(9, kRings, 3), 470, 168);
    DrawCentred(view, Moon(34, kRings, 14), 760, 100);
    DrawCentred(view, Moon(11, kGasGiant, 5), 826, 138);
    return view;
}

}  // namespace art::space
