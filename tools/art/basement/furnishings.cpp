/*
 * Draws the posters, the shelf, the stored goods and the workbench into the room. A poster is
 * painted on a canvas of its own and then taped up by PinUp, while the rest is drawn straight in
 * room coordinates. Later shapes cover earlier ones, so the order of calls decides what stands in
 * front, and a shadow goes down before the thing that casts it. The scatter comes from fixed seeds
 * and hashes, which keeps the picture the same on each run.
 */
#include "basement/basement.h"

#include "kit/noise.h"
#include "kit/passes.h"

namespace art::basement {
namespace {

// The drawing below reads these ramps up to step 3, so they need at least four colours.
const Ramp kRedCard = Ramp::From(0x9c3c40), kTealCard = Ramp::From(0x38787c),
           kBuffCard = Ramp::From(0xa47c50);

// Tapes a sheet to the wall, one corner curling.
void PinUp(Canvas& room, Canvas sheet, int left, int top) {
    const double right = sheet.Width(), bottom = sheet.Height();
    // The corner is a square of 7 pixels cut along its diagonal: the inner half is painted as the
    // turned-up back, the outer half erased. This comes before the shadow, which is taken from the
    // silhouette and so lacks the corner too.
    sheet.Fill(Polygon({{right - 7, bottom}, {right - 7, bottom - 7}, {right, bottom - 7}}), kPaper[1]);
    sheet.Erase(Polygon({{right - 7, bottom}, {right, bottom}, {right, bottom - 7}}));
    CastShadow(room, sheet.Silhouette().Moved(left, top), 2);
    room.Draw(sheet, left, top);
    const Point corner{left + 1.0, top + 1.0};
    // Two short strips slant across the upper corners, mirrored.
    room.Fill(Line({corner + Point{-2, 2}, corner + Point{2, -2}}, 3) |
                  Line({corner + Point{right - 4, -2}, corner + Point{right, 2}}, 3),
              kPaper[0]);
}

Canvas SpacePoster() {
    Canvas poster(50, 68, kPaper[0]);
    const Mask field = poster.Whole().Shrunk(2);
    Gradient(poster, field, {0x241c48, 0x3c2c68, 0x643c7c}, 10, 66);
    Random random(3);
    for (int star = 0; star < 18; ++star) {
        // Taken in a statement of its own, because C++ doesn't fix the order in which a call's
        // arguments are evaluated. Two draws within one call could swap and change the sky.
        const int x = random.Int(3, 46);
        poster.Put(x, random.Int(3, 50), kPaper[1]);
    }
    const Point centre{25, 27};
    const Mask planet = Disc(centre, 12), ring = Ellipse(centre, 22, 6, -20) - Ellipse(centre, 17, 3.4, -20);
    Shade(poster, planet, kCopper, {.roundness = 12, .level = 0.55, .dither = 0.6});
    // The polygon's lower edge runs from (0, 36) to (50, 18), right through the planet's centre at
    // (25, 27). Taking the planet's upper half out of the ring makes it pass behind there and in
    // front below.
    poster.Fill(ring - (planet & Polygon({{0, 36}, {50, 18}, {25, 0}})), kTealCard[3]);
    // The centre lies below the sheet, so just the top of the ground shows, from about row 56, and
    // the field keeps it off the paper border.
    Shade(poster, Ellipse({25, 76}, 36, 20) & field, kIron, {.level = 0.45, .grain = 0.3});
    poster.Fill(Box(33, 48, 1, 9), kPaper[1]);
    poster.Fill(Box(34, 48, 6, 4), kRedCard[2]);
    return poster;
}

// Jed's plan for a better shoe, on squared paper.
Canvas Blueprint() {
    const Ramp ink{0x24386c, 0x304c84, 0x7898c4};
    Canvas plan(100, 66, ink[0]);
    plan.Fill(Mask::Where(0, 0, 100, 66, [](int x, int y) { return x % 8 == 2 || y % 8 == 1; }), ink[1]);
    // clang-format off
    const Mask upper = Blob({{14, 44}, {14, 44}, {13, 32}, {16, 16}, {27, 18}, {38, 12}, {46, 24}, {62, 32},
                             {80, 35}, {86, 44}, {86, 44}});
    // clang-format on
    const Mask sole = RoundBox(11, 43, 77, 8, 3);
    // Wipes the squares from inside the shoe before its lines are drawn.
    plan.Fill(upper | sole, ink[0]);
    // A shape less its shrunken self leaves an outline.
    plan.Fill((upper - upper.Shrunk()) | (sole - sole.Shrunk()) | Curve({{14, 30}, {25, 34}, {30, 43}}) |
                  Curve({{74, 34}, {70, 38}, {71, 43}}) | Curve({{34, 16}, {42, 28}, {60, 36}}),
              ink[2]);
    // The strokes start at (39, 25), (44, 28), (49, 31) and (54, 34), down the slope of the upper.
    for (int lace = 0; lace < 4; ++lace) {
        const Point hole{39.0 + lace * 5, 25.0 + lace * 3};
        plan.Fill(Line({hole, hole + Point{5, -5}}), ink[2]);
    }
    // The measuring line below spans columns 11 to 87, just as the sole does. The other strokes
    // stand for notes and a pointer to the shoe.
    plan.Fill(Box(11, 57, 77, 1) | Box(11, 55, 1, 5) | Box(87, 55, 1, 5) | Box(68, 9, 22, 1) |
                  Box(68, 12, 15, 1) | Box(68, 15, 19, 1) | Line({{65, 13}, {55, 24}}),
              ink[2]);
    return plan;
}

// A runner leaps between two mesas, against the setting sun.
Canvas DesertPoster() {
    Canvas poster(46, 60, kPaper[0]);
    Gradient(poster, poster.Whole().Shrunk(2), {0x5c2440, 0x9c3c40, 0xbc703e}, 6, 50);
    // The sun goes on first, so that the mesas and the runner stand out dark against it.
    poster.Fill(Disc({23, 27}, 16), kBuffCard[3]);
    // clang-format off
    poster.Fill(Polygon({{2, 58}, {2, 43}, {11, 43}, {13, 50}, {17, 55}, {28, 55}, {32, 48}, {33, 41},
                         {44, 41}, {44, 58}}),
                kWood[0]);
    // clang-format on
    poster.Fill(Disc({26, 17}, 3) | Line({{25, 21}, {22, 28}}, 4) |
                    Line({{17, 25}, {19, 21}, {25, 22}, {29, 25}, {32, 22}}, 1.6) |
                    Line({{13, 32}, {18, 34}, {22, 28}, {28, 29}, {30, 35}}, 2.2) | Box(29, 34, 6, 3) |
                    Box(11, 31, 3, 6),
                kWood[0]);
    return poster;
}

// A box takes up 14 rows above bottom: 11 of body and 4 of lid, which overlap by one. The row at
// bottom itself stays free, so bottom can be the row of whatever the box stands on.
void DrawShoeBox(Canvas& room, int left, int bottom, const Ramp& card) {
    const Mask lid = Box(left - 1, bottom - 14, 32, 4);
    // The shadow's shape is 11 rows high and starts at the top of the lid. Moved down by 3, it
    // ends level with the box and not on the floor below.
    CastShadow(room, Box(left, bottom - 14, 30, 11));
    Bevel(room, Box(left, bottom - 11, 30, 11), card);
    room.Fill(Box(left, bottom - 10, 30, 1) | Box(left + 5, bottom - 7, 3, 3), card[0]);
    Bevel(room, lid, card);
    room.Fill(Box(left + 16, bottom - 8, 11, 6), kPaper[1]);
    room.Fill(Box(left + 18, bottom - 7, 3, 2) | Box(left + 18, bottom - 5, 7, 2), card[0]);
}

void DrawStack(Canvas& room, int left, int bottom, int boxes) {
    const Ramp cards[] = {kRedCard, kTealCard, kBuffCard};
    // Boxes go up in steps of 14, their full height, each nudged sideways by a hash. The colour
    // index moves by 2 modulo 3, so neighbours differ: at left = 24 it runs 0, 2, 1, 0. A negative
    // left could index before the array.
    for (int box = 0; box < boxes; ++box)
        DrawShoeBox(room, left + static_cast<int>(Hash(left, box) * 5), bottom - 14 * box,
                    cards[(left + box * 2) % 3]);
}

void DrawTin(Canvas& room, int left, int bottom, int height, const Ramp& label) {
    const Mask tin = Box(left, bottom - height, 14, height);
    // Raised by 3 to make up for the shadow's drop, so it ends level with the tin.
    CastShadow(room, tin.Moved(0, -3));
    room.Paint(tin, [&](int x, int y) {
        const bool rim = y < bottom - height + 3 || y >= bottom - 2;
        // The first column is held at 0.6, the next is brightest at about 1.02, and the last falls
        // to 0.1, which makes the flat box look round.
        return (rim ? kIron : label).At(x == left ? 0.6 : 1.1 - (x - left) / 13.0);
    });
}

void DrawBoiler(Canvas& room) {
    const Mask tank = RoundBox(68, 146, 48, 116, 12);
    CastShadow(room, tank, 6);
    // Brightest at column 74 with 0.72, falling to about 0.06 at the right edge; the strip left of
    // it is held at 0.4.
    room.Paint(
        tank, [&](int x, int y) { return kIron.Dithered(x < 74 ? 0.4 : 0.72 - (x - 74) / 62.0, x, y, 0.6); });
    for (const int band : {164, 236}) {
        Bevel(room, Box(67, band, 50, 5), kCopper);
        for (int x = 71; x < 116; x += 7) room.Put(x, band + 2, kCopper[0]);
    }
    Bevel(room, Disc({90, 186}, 8), kCopper);
    room.Fill(Disc({90, 186}, 5.6), kPaper[1]);
    room.Fill(Line({{90, 186}, {93, 182}}), kRedCard[1]);
    Bevel(room, RoundBox(79, 210, 24, 18, 3), {kIron[0], kIron[1], kIron[2]});
    for (int x = 83; x < 100; x += 4)
        Gradient(room, Box(x, 214, 2, 10), {kRedCard[0], kRedCard[2], kBrass[2]}, 214, 224);
    room.Fill(Box(74, 260, 6, 8) | Box(104, 260, 6, 8), kIron[0]);
}

void DrawTools(Canvas& room) {
    const Mask board = Box(262, 146, 170, 58);
    CastShadow(room, board);
    Timber(room, board, 0.36);
    room.Fill(Mask::Where(266, 150, 164, 52, [](int x, int y) { return x % 6 == 2 && y % 6 == 2; }),
              kWood[0]);
    const auto hang = [&](const Mask& tool, const Ramp& ramp) {
        CastShadow(room, tool, 2);
        Bevel(room, tool, ramp);
    };
    const Ramp steel{kIron[0], kIron[1], kIron[2]};
    for (int size = 0; size < 3; ++size) {
        const int x = 278 + size * 13;
        // The notch is cut from the disc alone, before the handle is joined on. The handles are
        // 26, 21 and 16 rows long.
        hang((Disc({x + 0.5, 158}, 4.6) - Box(x - 1, 152, 3, 6)) | Box(x - 1, 161, 3, 26 - size * 5), steel);
    }
    hang(Box(328, 158, 4, 32), kBuffCard);
    hang(Box(321, 154, 18, 7), steel);
    hang(Polygon({{352, 166}, {363, 166}, {359, 198}, {354, 198}}), steel);
    hang(RoundBox(351, 153, 13, 14, 3) - Box(355, 157, 5, 5), kRedCard);
    // The centre moves with the radius, so both loops have their top at row 155, as if hung from
    // one peg.
    for (const double radius : {13, 9})
        hang(Ellipse({400, 158 + radius}, radius, radius + 3) -
                 Ellipse({400, 158 + radius}, radius - 3, radius),
             kTealCard);
}

}  // namespace

void DrawPosters(Canvas& room) {
    PinUp(room, SpacePoster(), 240, 48);
    PinUp(room, Blueprint(), 304, 54);
    PinUp(room, DesertPoster(), 420, 46);
}

// The egg box turns up in the gap on this shelf, where some straw gives it away.
void DrawShelf(Canvas& room) {
    constexpr int kTop = 73;
    const Mask plank = Box(96, kTop, 92, 5);
    // Brackets come first, since the plank drawn later covers their upper ends.
    for (const int x : {104, 176})
        Bevel(room, Box(x, kTop, 3, 16) | Line({{x + 1.0, kTop + 14}, {x + 7.0, kTop + 4}}, 2), kIron);
    CastShadow(room, plank, 4);
    DrawTin(room, 99, kTop, 18, kRedCard);
    DrawTin(room, 159, kTop, 14, kTealCard);
    DrawTin(room, 172, kTop, 22, kBuffCard);
    Timber(room, plank, 0.65);
    Random random(5);
    for (int straw = 0; straw < 34; ++straw) {
        const Point root{random.Real(123, 150), kTop - 1.0};
        // The lean grows with the distance from column 136, so the straw fans out: about 5 to the
        // left at one end and 5.6 to the right at the other, before the random part.
        const double lean = (root.x - 136) * 0.4 + random.Real(-5, 5);
        room.Fill(Line({root, root + Point{lean, random.Real(-5, 3)}}), kBrass[straw % 3]);
    }
    const Mask feather = Ellipse({143, 64}, 7, 2.4, -55);
    Bevel(room, feather, kPaper);
    room.Fill(Line({{138, 71}, {145, 61}}), kPaper[0]);
}

void DrawStores(Canvas& room) {
    DrawBoiler(room);
    DrawStack(room, 24, 270, 4);
    DrawStack(room, 132, 268, 7);
    DrawStack(room, 169, 272, 5);
}

void DrawWorkbench(Canvas& room) {
    constexpr int kTop = 220;
    DrawTools(room);
    // The space under the bench is darkened before anything is put there. The goods follow, then
    // legs, drawers and top, which may overlap them.
    Tint(room, Box(250, kTop, 196, 50), kGloom, 0.5);
    DrawStack(room, 272, 268, 2);
    DrawTin(room, 318, 268, 18, kBuffCard);
    for (const int x : {250, 436}) Timber(room, Box(x, kTop, 8, 51), 0.4);
    for (int drawer = 0; drawer < 3; ++drawer) {
        // The drawers start right under the top's 7 rows and end at column 436, flush with the
        // right leg.
        Timber(room, Box(384, kTop + 7 + drawer * 12, 52, 12), 0.4);
        Bevel(room, Box(405, kTop + 12 + drawer * 12, 10, 2), kIron);
    }
    Timber(room, Box(244, kTop, 206, 7));
    DrawTin(room, 256, kTop, 12, kTealCard);
    DrawShoeBox(room, 404, kTop, kBuffCard);
}

}  // namespace art::basement
