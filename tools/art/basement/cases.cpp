/*
 * Draws a display case from a Plan, which holds what sets the two cases apart. DrawCase works from
 * back to front: shelves with their cloth, then plinth, posts and crown, then a pair or a closed
 * panel in each place, and the outline last. Columns are reckoned from the plan's first_centre in
 * steps of kPitch throughout, which keeps lamps, labels, knobs and sneakers in line.
 */
#include <algorithm>
#include <cmath>

#include "basement/basement.h"
#include "kit/font.h"
#include "kit/passes.h"
#include "sneakers/sneakers.h"

namespace art::basement {
namespace {

constexpr int kColumns = 5, kPitch = 50, kShelfThickness = 7, kPostWidth = 5;

// How a case is laid out. Its shelves are given by the row that the sneakers stand on.
struct Plan {
    int width, height;
    int first_centre;
    // The woodwork starts at this column, but for the crown's top board, which juts out one pixel
    // further.
    int left;
    // Must run from top to bottom and hold at least one row: a shelf's ceiling is taken from the
    // one before it, and the plinth hangs from the last.
    std::vector<int> shelves;
    int first_pair, pairs;
    std::string_view title;
    Ramp cloth;
};

constexpr int kCrownDepth = 15;

// The cloth at the back of one shelf, with a cone of light under each lamp.
void DrawBack(Canvas& canvas, const Plan& plan, int top, int floor) {
    const int width = plan.width - plan.left;
    canvas.Paint(Box(plan.left, top, width, floor - top), [&](int x, int y) {
        // The remainder gives the distance to the nearest lamp, whichever column that is. With
        // first_centre 32, x = 90 gives 58.5 - 50 = 8.5.
        const double across = std::abs(std::remainder(x + 0.5 - plan.first_centre, kPitch)), down = y - top;
        // The cone widens with the root of the depth and fades over 4 pixels. At 25 rows down it
        // is full up to 17.5 pixels from the middle and gone at 21.5.
        const double cone = std::clamp((5 + std::sqrt(down) * 3.3 - across) / 4, 0.0, 1.0);
        const double light = 0.2 + cone * (0.62 - down * 0.006) - (down < 3) * 0.2;
        return plan.cloth.Dithered(light, x, y, 0.55);
    });
    // The last four rows above the edge are wood, brightest below each lamp, with a darker row
    // where the cloth ends.
    canvas.Paint(Box(plan.left, floor - 4, width, 4), [&](int x, int y) {
        const double across = std::abs(std::remainder(x + 0.5 - plan.first_centre, kPitch));
        return kWood.Dithered(1.05 - across * across / 900 - (y == floor - 4) * 0.4, x, y, 0.5);
    });
    for (int column = 0; column < kColumns; ++column) {
        const int centre = plan.first_centre + column * kPitch;
        Bevel(canvas, Box(centre - 5, top, 10, 2), {kIron[0], kIron[0], kIron[1]});
        canvas.Fill(Box(centre - 3, top + 2, 6, 1), kLamplight);
    }
}

void DrawPair(Canvas& canvas, int pair, int centre, int floor) {
    const Canvas sneaker = ShelvedSneaker(pair);
    const int left = centre - kShelvedWidth / 2, top = floor - kShelvedHeight;
    // The lift of 2 cancels the shadow's drop of 2, so it shows one pixel to the right and doesn't
    // spill onto the shelf edge.
    CastShadow(canvas, sneaker.Silhouette().Moved(left, top - 2), 2);
    canvas.Draw(sneaker, left, top);
}

// A place without a pair is closed with panelling, as on the side of a chest. It has no lamp, cloth, label
// or handle, so that nothing there asks to be tapped.
void DrawPanel(Canvas& canvas, const Plan& plan, int column, int ceiling, int floor) {
    const int centre = plan.first_centre + column * kPitch, left = centre - kPitch / 2 + 1;
    // The last panel runs up to the post, which is already drawn. In the showy case that is 260
    // instead of 258, which closes the gap between them.
    const int right = column == kColumns - 1 ? plan.width - 1 - kPostWidth : centre + kPitch / 2;
    // Reaches over the shelf edge as well, to hide the label that DrawShelfEdge put there.
    const int bottom = floor + kShelfThickness;
    Timber(canvas, Box(left, ceiling, right - left, bottom - ceiling), 0.5);
    const Mask recess = Box(left + 4, ceiling + 4, right - left - 8, bottom - ceiling - 8);
    Timber(canvas, recess, 0.3);
    // Dark above and light below, the reverse of what Timber does, makes the recess look sunk.
    canvas.Fill(recess.Rim(0, -1) | recess.Rim(-1, 0), kWood[0]);
    canvas.Fill(recess.Rim(0, 1) | recess.Rim(1, 0), kWood[3]);
    const Mask field = recess.Shrunk(3);
    Timber(canvas, field, 0.42);
    const double x = centre + 0.5, y = (field.Top() + field.Bottom()) / 2.0, wide = field.Width() / 2.0 - 5,
                 tall = field.Height() / 2.0 - 5;
    const Mask lozenge = Polygon({{x, y - tall}, {x + wide, y}, {x, y + tall}, {x - wide, y}});
    canvas.Fill(lozenge.Grown(), kWood[1]);
    Bevel(canvas, lozenge, {kWood[3], kWood[4], kWood[5]});
    canvas.Fill(lozenge.Shrunk(3), kWood[2]);
}

void DrawShelfEdge(Canvas& canvas, const Plan& plan, int floor) {
    Timber(canvas, Box(plan.left, floor, plan.width - plan.left, kShelfThickness));
    for (int column = 0; column < kColumns; ++column) {
        const int centre = plan.first_centre + column * kPitch;
        Bevel(canvas, Box(centre - 7, floor + 1, 14, 4), {kBrass[0], kBrass[1], kBrass[2]});
        canvas.Fill(Box(centre - 4, floor + 2, 3, 1) | Box(centre, floor + 2, 4, 1), kBrass[0]);
    }
}

// The moulding along the top, with the case's name on a plate.
void DrawCrown(Canvas& canvas, const Plan& plan) {
    const int width = plan.width - plan.left;
    Timber(canvas, Box(plan.left, 6, width, kCrownDepth - 6), 0.45);
    for (int x = plan.left + 3; x < plan.width - 4; x += 6)
        Bevel(canvas, Box(x, 7, 4, 4), {kWood[1], kWood[3], kWood[4]});
    Timber(canvas, Box(plan.left - 1, 3, width + 1, 4), 0.7);
    // Counts one letter per byte, so a title has to keep to single-byte characters.
    const int text_width = static_cast<int>(plan.title.size()) * kLetterSize;
    const int left = plan.left + (width - text_width) / 2;
    const Mask plate = RoundBox(left - 9, 1, text_width + 17, 13, 3);
    Bevel(canvas, plate, kBrass);
    canvas.Fill(plate.Shrunk(2), plan.cloth[0]);
    Gradient(canvas, Lettering(plan.title, left, 4), {kBrass[3], kBrass[2]}, 4, 11, 0);
}

void DrawPlinth(Canvas& canvas, const Plan& plan) {
    // Stops one row short of the canvas, which leaves the bottom row to the outline.
    const int top = plan.shelves.back() + kShelfThickness, depth = plan.height - 1 - top;
    Timber(canvas, Box(plan.left, top, plan.width - plan.left, depth), 0.35);
    for (int column = 0; column < kColumns; ++column) {
        const int centre = plan.first_centre + column * kPitch;
        Timber(canvas, Box(centre - 21, top + 2, 42, depth - 5), 0.5);
        Shade(canvas, Disc({centre * 1.0, top + depth / 2.0}, 2.4), kBrass);
    }
}

Canvas DrawCase(const Plan& plan) {
    Canvas canvas(plan.width, plan.height);
    int top = kCrownDepth;
    for (const int floor : plan.shelves) {
        DrawShelfEdge(canvas, plan, floor);
        DrawBack(canvas, plan, top, floor);
        top = floor + kShelfThickness;
    }
    DrawPlinth(canvas, plan);
    for (const int left : {plan.left, plan.width - 1 - kPostWidth})
        Timber(canvas, Box(left, kCrownDepth, kPostWidth, plan.height - 1 - kCrownDepth));
    DrawCrown(canvas, plan);
    // Places count along each shelf and then down: place 7 is row 1, column 2.
    for (int place = 0; place < kColumns * static_cast<int>(plan.shelves.size()); ++place) {
        const int row = place / kColumns;
        const int floor = plan.shelves[row],
                  ceiling = row ? plan.shelves[row - 1] + kShelfThickness : kCrownDepth;
        if (place < plan.pairs)
            DrawPair(canvas, plan.first_pair + place, plan.first_centre + place % kColumns * kPitch, floor);
        else
            DrawPanel(canvas, plan, place % kColumns, ceiling, floor);
    }
    // Cloth, shelf edges and plinth were painted to the full width, so the last column is cleared
    // for the outline.
    canvas.Erase(Box(plan.width - 1, 0, 1, plan.height));
    return Outlined(canvas);
}

}  // namespace

Canvas StreetCase() {
    return DrawCase({.width = 260,
                     .height = 250,
                     .first_centre = 32,
                     .left = 4,
                     .shelves = {59, 117, 171, 226},
                     .first_pair = 0,
                     .pairs = 20,
                     .title = "ORVIK'S KICKS",
                     .cloth = {0x181a2c, 0x222c40, 0x30465a, 0x48687a, 0x6c9094, 0xa8bcac}});
}

// Its pairs carry on from the other case, 20 to 28. Two shelves have ten places, so the tenth gets
// a panel.
Canvas ShowyCase() {
    return DrawCase({.width = 266,
                     .height = 140,
                     .first_centre = 33,
                     .left = 2,
                     .shelves = {58, 117},
                     .first_pair = 20,
                     .pairs = 9,
                     .title = "THE VAULT",
                     .cloth = {0x241024, 0x40162e, 0x66243c, 0x943c48, 0xc06858, 0xe4a478}});
}

}  // namespace art::basement
