/*
 * Draws the buildings, sheep and boat of the farmland. Small subjects are pictures typed as rows
 * of characters, which Stand colours and places by their foot; the windmill is built from scaled
 * shapes, with a door and windows set by Stand. Walls, roofs and timber share one fade toward the
 * haze, and the light comes from the left throughout.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "world3/country.h"

namespace art::country {
namespace {

// One fixed fade serves the three ramps below, so a building does not take on the haze of the hill
// it stands on.
constexpr double kDistance = 0.34;

Ramp Plaster() {
    return Ramp{0x8b8fb4, 0xb9b6c8, 0xe9dfcf, 0xfff7e2}.Toward(kHaze, kDistance);
}
Ramp Tiles() {
    return Ramp{0x74344a, 0xa5464a, 0xcf6650, 0xea9168}.Toward(kHaze, kDistance);
}
Ramp Timber() {
    return Ramp{0x3d3350, 0x62464a, 0x8c6650}.Toward(kHaze, kDistance);
}

// Draws a hand-set picture by the middle of its foot: 0-3 are plaster, a-d tiles and x-z timber.
void Stand(Canvas& canvas, int x, int y, const std::vector<std::string_view>& rows) {
    Legend legend;
    // Characters run from dark to light within each material. Timber has three tones, so its
    // letters stop at z.
    for (int tone = 0; tone < 4; ++tone) {
        legend.emplace_back('0' + tone, Plaster()[tone]);
        legend.emplace_back('a' + tone, Tiles()[tone]);
        if (tone < 3) legend.emplace_back('x' + tone, Timber()[tone]);
    }
    const Canvas picture = Grid(rows, legend);
    // The last row lands on y - 1. A picture 11 wide covers x - 5 to x + 5, while one 6 wide
    // covers x - 3 to x + 2, half a pixel left of centre.
    canvas.Draw(picture, x - picture.Width() / 2, y - picture.Height());
}

// A spar with cloth stretched over a lattice on one side of it.
void DrawSail(Canvas& canvas, Point hub, double degrees, double scale) {
    // The sail is laid out along and across its spar, so one set of numbers serves any angle.
    const Slant at{hub, degrees, scale};
    canvas.Fill(Polygon({at(9, 0), at(41, 0), at(41, 10), at(9, 8)}), Plaster()[3]);
    // Dividing by the scale keeps the bars about 5.3 pixels apart on the canvas, so they do not
    // crowd together on a small mill.
    for (double along = 9; along < 42; along += 5.3 / scale)
        canvas.Fill(Line({at(along, 0), at(along, 8.5)}), Plaster()[1]);
    canvas.Fill(Line({at(9, 8), at(41, 10), at(41, 0)}), Timber()[2]);
    // The spar is drawn last, over the inner edge of the cloth, and runs from the hub to just past
    // the tip of the sail.
    canvas.Fill(Line({hub, at(43, 0)}, 1.7), Timber()[1]);
}

// The left wall uses the light plaster and the right wall the dark, so the corner shows as a
// change of digit. The odd width puts the spire's tip exactly on column x.
void DrawBellTower(Canvas& canvas, int x, int y) {
    // clang-format off
    Stand(canvas, x, y, {
        "     y     ",
        "    yyy    ",
        "     y     ",
        "     c     ",
        "     c     ",
        "    dcb    ",
        "    dcb    ",
        "    dcb    ",
        "   ddcba   ",
        "   dccba   ",
        "   ddcba   ",
        "  ddccbba  ",
        "  dcdcbba  ",
        " ddcccbbaa ",
        "bbbbbaaaaaa",
        " 111111000 ",
        " 33xx33101 ",
        " 3xxxx31x1 ",
        " 3xzzx31x1 ",
        " 3xzzx31x1 ",
        " 333333111 ",
        " 111111000 ",
        " 333333111 ",
        " 33yy33111 ",
        " 3y32y3111 ",
        " 3y2xy3111 ",
        " 33yy33101 ",
        " 333333111 ",
        " 233333111 ",
        " 333323111 ",
        " 33xx33111 ",
        " 33xx33011 ",
        " 33xx32111 ",
        " 22xx22000 "});
    // clang-format on
}

}  // namespace

void DrawWindmill(Canvas& canvas, int x, int y, double scale) {
    const auto at = [&](double right, double up) { return Point{x + right * scale, y - up * scale}; };
    const Mask tower = Polygon({at(-15, -1), at(-9, 48), at(9, 48), at(15, -1), at(0, -3)});
    canvas.Paint(tower, [&](int column, int row) {
        // The half width shrinks from 15 at the foot to 9 at a height of 48, matching the polygon,
        // so across runs from about -1 at the left wall to 1 at the right.
        const double up = (y - row) / scale, across = (column - x) / scale / (15 - up / 8);
        // Stones are 4 by 2 pixels, and every other course is offset by 2. About half of them show
        // in the lowest 10 units and a tenth above, as if the plaster had worn off near the
        // ground.
        const bool stone = Hash((column + row / 2 % 2 * 2) / 4, row / 2) < (up < 10 ? 0.5 : 0.1);
        // The tone falls from left to right. Above 45 the wall gets the same darkening as a bare
        // stone, which reads as the shadow of the cap.
        return Plaster().Dithered(0.66 - across * 0.6 - (stone || up > 45) * 0.3, column, row, 0.4);
    });
    const Mask cap =
        Blob({at(-12, 47), at(-12, 47), at(-8, 57), at(0, 62), at(8, 57), at(12, 47), at(12, 47)});
    Shade(canvas, cap, Tiles(), {.roundness = 9 * scale});
    // Door and windows are pictures and keep their size whatever the scale; the scale changes only
    // how many windows fit. At 0.9 the limit is 28.8, so they sit at 13 and 25.
    Stand(canvas, x - 2, y + 2,
          {" 0000 ", "0xxxx0", "0xzyx0", "0xzyx0", "0xzyx0", "0xzxx0", "0xzyx0", "0xzyx0"});
    for (int up = 13; up < 32 * scale; up += 12)
        Stand(canvas, x - 1, y - up, {" xx ", "xxxx", "xyyx", "xxxx", "bbbb"});
    const Point hub = at(-2, 52);
    // Four sails a quarter turn apart, tilted by 33 degrees so that none stands upright. The boss
    // drawn afterwards covers the point where their spars meet.
    for (int sail = 0; sail < 4; ++sail) DrawSail(canvas, hub, 33 + sail * 90, scale);
    Bevel(canvas, Disc(hub, 3 * scale), Tiles());
}

// The gable end on the left is lit and the long wall on the right is in shade.
void DrawCottage(Canvas& canvas, int x, int y) {
    // clang-format off
    Stand(canvas, x, y, {
        "              21     ",
        "     dddddddcc10c    ",
        "    d3bcccccc10ccb   ",
        "   d332bcbccbcccbcb  ",
        "  d33x32bccccccccccb ",
        " d333x332bbcbbcbbcbbb",
        "d33333332aaaaaaaaaaaa",
        " 333333331000000000  ",
        " 3xx33yy311xx111xx1  ",
        " 3xx33yy311xx111xx1  ",
        " 33333yy31111111111  ",
        " 22222yy20000000000  "});
    // clang-format on
}

// Houses are drawn in order of their foot row, from y - 3 to y + 8, so nearer ones overlap those
// behind. A new house has to go in at its place in that order.
void DrawVillage(Canvas& canvas, int x, int y) {
    DrawCottage(canvas, x - 16, y - 3);
    DrawCottage(canvas, x + 19, y - 2);
    DrawBellTower(canvas, x, y);
    DrawCottage(canvas, x - 34, y + 4);
    DrawCottage(canvas, x + 37, y + 5);
    DrawCottage(canvas, x + 10, y + 8);
}

void DrawSheep(Canvas& canvas, int x, int y) {
    Stand(canvas, x, y, {"  3333 ", "xx33332", "x23322 ", "  x  x "});
}

// The last row is broken foam on the water, so the hull itself ends one row above y - 1.
void DrawSailingBoat(Canvas& canvas, int x, int y) {
    // clang-format off
    Stand(canvas, x, y, {
        "      ycc    ",
        "      y      ",
        "     3y      ",
        "     3y2     ",
        "    33y2     ",
        "    33y22    ",
        "   ccby22    ",
        "  3332y221   ",
        " 33322y2211  ",
        "      y      ",
        "bcccccccccbba",
        " abbbbbbbbaa ",
        "  11 1111 1  "});
    // clang-format on
}

}  // namespace art::country
