/*
 * Paints a tall flowering plant on a 120 by 200 canvas: grass blades, two stems of pink bells,
 * then leaves over their feet. Grass, stems and leaves follow arcs, and bells and buds are placed
 * by a fraction along their stem. Everything goes onto one canvas from back to front, so the order
 * of calls decides what covers what.
 */
#include "kit/passes.h"
#include "scenery/fronds.h"
#include "world3/country.h"

namespace art::country {
namespace {

const Ramp kGreen{0x0f3330, 0x1a5238, 0x2a7540, 0x54a248};
const Ramp kPink{0x5c1f5a, 0x9c3580, 0xd45ca0, 0xf79cc4};

void DrawLeaf(Canvas& canvas, const Arc& arc, double radius) {
    const Mask leaf = LeafAlong(arc, radius);
    canvas.Fill(leaf.Grown(), kGreen[0]);
    Bevel(canvas, leaf, kGreen);
    canvas.Fill(leaf.Rim(1, 3) - leaf.Rim(0, -1), kGreen[1]);
}

// A bell hanging from the stem, its open mouth toward `heading`.
void DrawBell(Canvas& canvas, Point stalk, double heading, double size) {
    const Point mouth = stalk + Point{size * 3, 0}.Rotated(heading);
    const Mask bell = Limb(stalk, size * 0.45, mouth, size);
    canvas.Fill(bell.Grown(), kPink[0]);
    Shade(canvas, bell, kPink, {.roundness = 3});
    // The pale lip goes on first and the smaller dark throat over it, half a pixel higher, so the
    // lip shows thickest along the bottom.
    canvas.Fill(Ellipse(mouth + Point{0, 1}, size * 0.55, size * 0.95, heading), 0xffdce6);
    canvas.Fill(Ellipse(mouth + Point{0, 0.5}, size * 0.35, size * 0.65, heading), kPink[0]);
}

// Open bells low on the stem shrink to green buds at its tip.
void DrawSpike(Canvas& canvas, const Arc& stem, int bells) {
    Bevel(canvas, Tapered(stem, 2.4), kGreen);
    for (int i = 0; i < bells; ++i) {
        const double up = static_cast<double>(i) / bells;
        // The headings form pairs mirrored about 90, so neighbouring bells face opposite sides.
        constexpr double kHeadings[] = {38, 142, 68, 112};
        // Bells crowd together and shrink as they climb. Of 16 bells the first sits at 0.56 with
        // size 4.1 and the last at about 0.90 with size 1.66, just short of the buds, which start
        // at 0.93.
        DrawBell(canvas, stem.At(0.56 + 0.36 * up * (1.3 - 0.3 * up)), kHeadings[i % 4], 4.1 - 2.6 * up);
    }
    for (int bud = 0; bud < 4; ++bud)
        Bevel(canvas, Disc(stem.At(0.93 + bud * 0.022) + Point{bud % 2 * 2 - 1.0, 0}, 2.2 - bud * 0.2),
              kGreen);
}

}  // namespace

Canvas Foxgloves() {
    constexpr Point kRoot{60, 190};
    constexpr Arc kGrass[] = {
        {kRoot, {50, 130}, {14, 112}}, {kRoot, {74, 140}, {110, 122}}, {kRoot, {64, 140}, {74, 104}}};
    constexpr Arc kLeaves[] = {{{58, 168}, {46, 142}, {28, 140}}, {{62, 176}, {76, 148}, {96, 152}},
                               {kRoot, {42, 160}, {12, 170}},     {kRoot, {82, 166}, {108, 180}},
                               {kRoot, {54, 180}, {42, 164}},     {kRoot, {66, 182}, {76, 168}}};
    // The tallest screens show the foot of the picture, so the plant ends there in a skirt of leaves.
    constexpr Arc kSkirt[] = {{kRoot, {30, 174}, {6, 196}},  {kRoot, {90, 176}, {114, 197}},
                              {kRoot, {40, 184}, {26, 198}}, {kRoot, {80, 185}, {94, 198}},
                              {kRoot, {50, 188}, {44, 198}}, {kRoot, {69, 188}, {74, 198}}};
    Canvas plant(120, 200);
    for (const Arc& blade : kGrass) Bevel(plant, Tapered(blade, 2.6), kGreen);
    DrawSpike(plant, {kRoot, {70, 130}, {90, 66}}, 16);
    DrawSpike(plant, {kRoot, {46, 90}, {56, 6}}, 27);
    for (const Arc& leaf : kLeaves) DrawLeaf(plant, leaf, 5);
    for (const Arc& leaf : kSkirt) DrawLeaf(plant, leaf, 4);
    return plant;
}

}  // namespace art::country
