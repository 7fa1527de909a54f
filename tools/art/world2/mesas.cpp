/*
 * Draws the desert's rock formations and composes two of its layers, a horizon with sun, clouds,
 * birds and moon, and a nearer plain with mesas and an arch. A formation begins as a mask, which
 * Weathered roughens, DrawCliff paints and DrawScree then covers at the foot. Positions double as
 * noise seeds, so moving a mesa also changes its texture. Drawing order is depth order: Horizon
 * lays its ground over the feet of the mesas, while Mesas lays the ground first and stands the
 * rocks on it.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/crags.h"
#include "world2/desert.h"

namespace art::desert {
namespace {

constexpr int kHorizonRow = 214, kMesaFoot = 240;

// A wall of rock: fluted from top to bottom, banded across, and lit along its left side.
void DrawCliff(Canvas& canvas, const Mask& cliff, const Ramp& rock) {
    // The left edge of the cliff seeds the flutes, so cliffs at different columns get different
    // patterns.
    const Noise flutes{cliff.Left(), 7, 2}, beds{51, 3.2}, reach{52, 12, 2};
    canvas.Paint(cliff, [&](int x, int y) {
        // Cells of 9 by 8 pixels shift the flutes by 0 or 1 column, which breaks up long vertical
        // lines.
        const int step = static_cast<int>(Hash(x / 9, y / 8) * 1.5);
        // The slope compares the flute noise with its value two columns to the left; a rise toward
        // the right counts as a face turned to the light.
        const double flute = flutes(x + step, y * 0.1), slope = flute - flutes(x + step - 2, y * 0.1);
        int tone = slope > 0.09 ? 3 : slope > -0.04 ? 2 : 1;
        // Shade reaches a ragged distance of up to 12 columns in from the right edge and holds the
        // tone at 1 or below. The lit left edge comes next, so on a narrow pillar light wins over
        // shade.
        if (!cliff.Has(x + 3 + static_cast<int>(reach(x * 0.3, y) * 12), y)) tone = std::min(tone - 1, 1);
        if (!cliff.Has(x - 1 - static_cast<int>(reach(x * 0.3, y + 50) * 5), y)) tone = std::max(tone + 1, 3);
        if (beds(x * 0.05, y) > 0.72) --tone;
        if (!cliff.Has(x, y + 2)) tone = 0;
        return cliff.Has(x, y - 1) ? rock[tone] : rock[4];
    });
}

// Overlapping fans of scree that hide the foot of a cliff.
void DrawScree(Canvas& canvas, int left, int width, int top, int foot, const Ramp& rock) {
    // Adding 1 keeps the divisor below from being zero. A width of 74 gives 5, and so 6 crags from
    // end to end, since the loop includes both ends. Even ones are drawn first and odd ones
    // overlap them.
    const int fans = 1 + width / 16;
    for (const int first : {0, 1}) {
        for (int fan = first; fan <= fans; fan += 2) {
            const int x = left + width * fan / fans, y = top + static_cast<int>(Hash(x, top) * 5);
            DrawCrag(canvas, {{x + 0.0, y + 0.0}, foot - y + 0.0, 1.5, 0.6, x},
                     {rock[1], rock[1], rock[2], rock[3], rock[3]});
        }
    }
}

// Level ground that starts at an uneven line and is streaked by the low light.
void DrawFlats(Canvas& view, int top, int bottom, const Ramp& ground) {
    // The noise repeats after kLayerWidth, so the ground meets itself where the layer wraps.
    const Noise swell{top, 60, 2, kLayerWidth}, streaks{top + 1, 50, 2, kLayerWidth};
    // Multiplying the row by 22 squeezes the noise into thin level streaks. Rows further than 40
    // below the top reuse the same noise row, so the streaks stop there.
    view.Paint(Under(kLayerWidth, bottom, [&](int x) { return top - 3 * swell(x); }),
               [&](int x, int y) { return ground.At(0.45 + 0.5 * streaks(x, std::min(y, top + 40) * 22)); });
}

}  // namespace

void DrawMesa(Canvas& canvas, const Mesa& mesa, const Ramp& rock) {
    const auto [left, width, top, foot] = mesa;
    // Scree starts 11/20 of the way down. For a top of 142 and a foot of 240 that is 142 + 53 =
    // 195, and the shoulder is 53 / 4 = 13 rows deep.
    const int scree = top + (foot - top) * 11 / 20, shoulder = (scree - top) / 4;
    const double right = left + width, cap = std::min(width * 0.22, 14.0), lean = (scree - top) / 12.0;
    // The hash picks the side that gets the wide step at the shoulder; the other side steps in by
    // a single column.
    const bool stepped_left = Hash(left, top) < 0.5;
    const double from = left + (stepped_left ? cap : 1), to = right - (stepped_left ? 1 : cap);
    // The sides lean outward and run on behind the scree to just above the foot, so no gap opens
    // between cliff and scree.
    const Mask cliff = Polygon({{left - lean, foot - 2.0},
                                {left + 0.0, top + shoulder + 1.0},
                                {from, top + shoulder - 1.0},
                                {from + 1, top + 0.0},
                                {to - 1, top + 0.0},
                                {to, top + shoulder - 1.0},
                                {right, top + shoulder + 1.0},
                                {right + lean, foot - 2.0}});
    DrawCliff(canvas, Weathered(cliff, 1.8, 7, left), rock);
    DrawScree(canvas, left - 1, width + 2, scree, foot, rock);
}

void DrawArch(Canvas& canvas, int left, int foot, double scale, const Ramp& rock) {
    // Arch coordinates count right from its left edge and up from its foot, before scaling.
    const auto at = [&](double x, double up) { return Point{left + x * scale, foot - up * scale}; };
    const Mask outside = Blob({at(0, 4), at(0, 4), at(4, 50), at(10, 82), at(28, 102), at(62, 108),
                               at(98, 98), at(116, 76), at(120, 44), at(128, 4), at(128, 4)});
    // The opening reaches below the foot line, so subtracting it leaves two separate legs instead
    // of a closed ring.
    const Mask opening =
        Blob({at(34, -6), at(30, 40), at(36, 74), at(60, 91), at(88, 82), at(101, 52), at(98, -6)});
    DrawCliff(canvas, Weathered(outside - opening, 3 * scale, 9, left), rock);
    // The legs stand at about 0 to 34 and 98 to 128 in arch units, so each gets its own heap, 26
    // wide and 26 high.
    for (const int leg : {2, 102})
        DrawScree(canvas, left + static_cast<int>(leg * scale), static_cast<int>(26 * scale),
                  foot - static_cast<int>(26 * scale), foot, rock);
}

Canvas Horizon() {
    constexpr Mesa kMesas[] = {{30, 70, 184, 216},  {124, 10, 190, 216}, {206, 40, 192, 216},
                               {300, 24, 194, 216}, {396, 64, 188, 216}, {540, 90, 180, 216},
                               {652, 12, 184, 216}, {730, 50, 190, 216}, {850, 110, 184, 216}};
    Canvas view = BlankView();
    DrawSun(view, {344, 162}, 64);
    DrawCloud(view, {286, 158}, 110, 5);
    DrawCloud(view, {404, 136}, 96, 4);
    DrawFlock(view, 306, 140);

    // The moon is already up, on the side of the sky that is away from the sun.
    const Mask moon = Disc({856, 80}, 15);
    // The full disc gets a faint tint first; the crescent is what remains after cutting away a
    // disc shifted right and up, which leaves the lit edge toward the sun.
    view.Fill(moon, kSky[7].WithAlpha(0.1));
    Shade(view, moon - Disc({863, 76}, 14), {0xa86070, 0xd09490, 0xecc4b0});

    // The feet lie at row 216, below the ground line at 214 or higher, so the flats drawn next
    // hide them.
    for (const Mesa& mesa : kMesas) DrawMesa(view, mesa, kFarMesa);
    DrawFlats(view, kHorizonRow, kViewHeight, kFarMesa);
    return view;
}

Canvas Mesas() {
    constexpr Mesa kMesas[] = {{186, 9, 160, kMesaFoot},  {96, 72, 142, kMesaFoot},
                               {500, 34, 150, kMesaFoot}, {548, 7, 172, kMesaFoot},
                               {852, 14, 146, kMesaFoot}, {884, 96, 164, kMesaFoot}};
    Canvas view = BlankView();
    DrawFlats(view, kMesaFoot - 8, 290, kMesa);
    for (const Mesa& mesa : kMesas) DrawMesa(view, mesa, kMesa);
    DrawArch(view, 640, kMesaFoot, 1, kMesa);
    return view;
}

}  // namespace art::desert
