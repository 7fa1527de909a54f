/*
 * Paints Orvik's head, collar, shoulders, hands and sleeves in layers from back to front, with
 * pieces that the leaping figure reuses. Head, collar and shoulders are drawn in one coordinate
 * system and shifted by FromNeck, so they fit together when given the same pen. DrawOrvikShoulders
 * calls DrawOrvikCollar, and DrawOrvikForearm calls DrawOrvikHand, in each case after the cloth
 * that the added piece must cover. The head belongs on top of the collar, since its jaw hangs over
 * the neck.
 */
#include "portraits/orvik.h"

#include <cmath>

#include "cast.h"
#include "kit/noise.h"

namespace art::portraits {
namespace {

// The drawing below is measured from the upper left of his hair.
constexpr Point kNeckBase{47, 112}, kHeadPivot{47, 90};
// Applied about the head's pivot, so only the head grows and the neck and shoulders keep their
// size.
constexpr double kHeadScale = 1.07;

// The cool light from behind keeps his hair from vanishing against black.
constexpr Color kHairShine{0x86646a}, kBackLight{0x565a94};
// What his jacket throws back onto his jaw.
constexpr Color kBounce{0x9c5040};
constexpr Color kBlush{0xc06c48};

// The light tone is mixed from the original highlight, so it has to be computed before the
// highlight is replaced.
Tones Skin() {
    Tones skin = Tones::Of(orvik::kSkin);
    skin.light = Mix(skin.base, skin.shine, 0.7);
    skin.shine = 0xe0a86c;
    return skin;
}

// He is turned the other way from Jed, so the far eye is the left one here, narrowed to 0.66 and
// mirrored.
Features OrvikFeatures() {
    return {.skin = Skin(),
            .iris = {0x2a1218, 0x7a3c1c, 0xd08a30},
            .brow = orvik::kHair[0],
            .lip = 0xbc7252,
            .brow_width = 2.7,
            .near_eye = {{45.5, 60.5}, 1.2, 0, false, 0.94},
            .far_eye = {{17.5, 60.5}, 1.2, 0, true, 0.66},
            .mouth = {{29, 81.5}, 0.9}};
}

// Round in the cheek and short in the chin: he is only fourteen.
void DrawSkull(const Pen& pen) {
    const Tones skin = Skin();
    const Color half = Mix(skin.base, skin.shade, 0.5);
    const Pen face = pen.Solid(
        "11,26! 9,38 8,49 7.5,59 5,70 6.5,80 13,89 22,94 33,95.5 46,93 57,88 64,81 68,73! 73,62 75,40 70,26!",
        skin);
    face.Fill("12,39 22,36.5 36,38 30,42 20,42.5 | 9,71 13,69.5 17,71 12,73 | 41,72 47,70.5 53,71.5 47,73.5",
              skin.light);
    // The half tone goes first and the shadow after it, with its border some 2 to 4 units further
    // right, so a strip of the half tone remains between light and dark. Both run far beyond the
    // face and are cut off by its clip.
    face.Fill("51,30! 56,44 59,56 60,69 57,80 48,89 34,94 18,93! 30,110! 90,100! 90,30!", half);
    face.Fill("55,30! 58,44 61.5,56 62.5,69 59.5,81 50,90.5 32,96! 30,110! 90,100! 90,30!", skin.shade);
    // The shadow that the hair casts on the forehead; its upper part disappears under the hair
    // later.
    face.Fill("0,28! 60,28! 60,38! 48,34 30,32.5 14,33.5 0,42!", skin.shade);
    for (const Mask& cheek : {pen.Oval({50, 75}, 6.5, 3.4), pen.Oval({10.5, 75}, 3.6, 3)}) {
        face.Fill(cheek, Mix(skin.base, kBlush, 0.55));
        face.Fill(cheek.Shrunk(), kBlush);
    }
    // Lies inside the shadow painted above, so it must follow it or be covered.
    face.Stroke("66,76 61,84 52,90 44,93", 1.8, kBounce);
    face.Stroke("10,72 12,71.5 | 46,72.5 49,72 | 16,39.5 21,38.8 26,39", 1.4, skin.shine);
}

void DrawNose(const Pen& pen) {
    const Tones skin = Skin();
    pen.Fill("29,64! 31,69 34,72.5 32,76 26,77.5 21,75! 27,73 29,69", Mix(skin.base, skin.shade, 0.5));
    pen.Fill(pen.Oval({25.5, 71}, 3.4, 2.6), skin.light);
    pen.Fill(pen.Oval({24.8, 70.2}, 1.5, 1.1), skin.shine);
    pen.Line("24,66.5 21.5,69.5", skin.shade);
    pen.Line("21.5,69.5 21,73 24,75.3", skin.deep);
    pen.Stroke("27.5,75.4 29.5,74.6 31.5,75", 1.4, skin.deep);
}

void DrawEar(const Pen& pen) {
    const Tones skin = Skin();
    const Mask shape = pen.Area("63,63 66,56 72,53.5 76.5,57 76.5,65 72,73 67,77 63.5,75");
    // The clip removes the ear's outline left of 65, except where it would fall inside the ear
    // itself. The ear thus joins the cheek without a line and keeps its outline on the outer side.
    const Pen ear = pen.Within(pen.Area("65,40! 90,40! 90,90! 65,90!") | shape).Solid(shape, skin);
    ear.Fill("66,62 71,57.5 74,60 73,66 68,72 65,70 | 62,58! 65,58! 64,78! 62,78!", skin.shade);
    ear.Fill("66,65 69,63 70,66 67.5,70", skin.deep);
    ear.Line("67,61 70.5,57.5 73.5,59", skin.deep);
    ear.Line("67,57 71,54.8 74,55.5", skin.shine);
}

// Tight coils: small tufts that catch the light on the upper left and sink into the dark away from it.
void DrawCoils(const Pen& hair, const Ramp& tones) {
    // On a large drawing the grid is finer, giving 27 columns by 17 rows in place of 19 by 12.
    const double step = hair.Scale() > 1.6 ? 3.2 : 4.6;
    for (int row = 0; row * step < 54; ++row) {
        for (int column = 0; column * step < 84; ++column) {
            // Odd rows shift by half a column, like bricks, and the noise loosens the grid. Rows
            // are three quarters of a step apart, so the tufts overlap downward.
            const Point at{(column + row % 2 * 0.5 + Hash(column, row, 1) * 0.5) * step,
                           (row + Hash(column, row, 2) * 0.6) * step * 0.75};
            // Brightness falls away from x = 22 and toward the bottom. Before noise, 22,26 gives 4
            // - 0 - 2 = 2, while 74,26 gives 4 - 2 - 2 = 0.
            const double light = 4.0 - std::abs(at.x - 22) / 26 - at.y / 13 + Hash(column, row, 3) * 0.6;
            // The limit is 3 because the highlight below reads the next tone up, so callers must
            // supply five tones.
            const int tone = std::clamp(static_cast<int>(light), 0, 3);
            // Tufts shrink with the step, so the finer grid is covered as densely as the coarse
            // one.
            const Pen tuft = hair.Placed({at, step / 4.6, Hash(column, row, 4) * 50 - 35});
            tuft.Fill(tuft.Oval({0, 1}, 2.9, 2.5), tones[tone]);
            tuft.Stroke("-1.6,0.6 -0.3,-0.4 1.2,0", 1.1, tones[tone + 1]);
        }
    }
}

// A flat-top that fades down the side of his head, with a lightning bolt shaved above the ear.
void DrawHair(const Pen& pen) {
    const Ramp& tones = orvik::kHair;
    const Tones skin = Skin();
    Mask hair = pen.Area(
        "7.5,12 12,7! 36,5.5 68,7! 74,11 75.5,26 76,44 74.5,55! 69,53 64,59! 62.5,66! 60,65! "
        "60,52 56,44! 55,35 51,32! 30,30.5 14,31.5 9.5,36! 8,24");
    // Small overlapping ovals roughen the straight sides, and the next loop does the same along
    // the top, where the row drops by 1.2 units from the middle to either end.
    for (int i = 0; i < 5; ++i)
        hair = hair | pen.Oval({8.6 + i * 0.3, 11.0 + i * 4.4}, 2.2, 2.2) |
               pen.Oval({73.4 + i * 0.3, 11.0 + i * 4.6}, 2.2, 2.2);
    for (int i = 0; i < 13; ++i)
        hair = hair | pen.Oval({11.5 + i * 4.9, 6.6 + std::abs(i - 6) * 0.2}, 2.4, 2.2);
    // The ink goes down before the hair, so only its outer pixel remains. The area over the face
    // is cut out, which keeps a hard line from forming along the forehead and temple.
    pen.Fill(hair.Grown() - pen.Area("10,28! 74,28! 74,70! 10,70!"), kInk);
    pen.Fill(hair, tones[1]);
    const Pen inside = pen.Within(hair);
    DrawCoils(inside, {tones[0], tones[1], tones[2], 0x503a48, 0x745462});
    // The fade to skin is built downward in overlapping bands. A checkerboard of the neighbouring
    // tone softens each border before the stubble becomes solid near the bottom.
    inside.Fill("50,42! 80,38! 80,70! 50,70!", Mix(tones[1], skin.shade, 0.3));
    inside.Weave(pen.Area("50,38! 80,34! 80,43! 50,46!"), tones[1]);
    const Color stubble = Mix(tones[1], skin.shade, 0.62);
    inside.Weave(pen.Area("50,50! 80,46! 80,70! 50,70!"), stubble);
    inside.Fill("50,55! 80,50! 80,70! 50,70!", stubble);
    const Mask top = pen.Area("0,0! 80,0! 76,8.5! 56,11.5 30,12 4,10!");
    // The flat top gets a second, lighter set of coils, clipped both to the hair and to this
    // strip.
    DrawCoils(inside.Within(top), {orvik::kHair[2], orvik::kHair[2], orvik::kHair[3], 0x745462, kHairShine});
    inside.Fill(pen.Edge(hair, {0, -1}) & pen.Area("0,0! 56,0! 56,14! 0,14!"), kHairShine);
    // The right edge only, opposite the light on the upper left.
    inside.Fill(pen.Edge(hair, {1, 0}) & pen.Area("70,0! 90,0! 90,54! 70,54!"), kBackLight);
    // The bolt uses the skin's base tone and comes last, so that it cuts through coils and stubble
    // alike.
    inside.Fill(pen.Brush("57,43 65,39! 64,45! 73,41", {1.4, 2, 1.4}), skin.base);
}

Pen FromNeck(const Pen& pen) {
    return pen.Placed({kNeckBase * -1});
}

}  // namespace

Tones OrvikJacket() {
    return Tones::Of(orvik::kCrimson);
}

Tones OrvikTrim() {
    Tones trim = Tones::Of(orvik::kCream);
    trim.line = 0x4c2038;
    return trim;
}

void DrawOrvikHead(const Pen& pen, const Expression& expression) {
    // Read from the last placement back: the pivot moves to the origin, the head is scaled and
    // tilted there, and then it is set down 9 units below where it was. Without tilt, 47,80
    // becomes 47,88.3, since 10 units above the pivot grow to 10.7.
    const Pen head = FromNeck(pen)
                         .Placed({kHeadPivot + Point{0, 9}, kHeadScale, expression.tilt})
                         .Placed({kHeadPivot * -1});
    DrawSkull(WithJaw(head, 77, expression.mouth));
    // Hair before ear, because the ear overlaps the faded side.
    DrawHair(head);
    DrawEar(head);
    DrawNose(head);
    DrawFeatures(head, OrvikFeatures(), expression);
    if (expression.sweat) DrawSweat(head.Placed({{60, 74}}));
}

void DrawOrvikCollar(const Pen& pen) {
    const Pen bust = FromNeck(pen);
    const Tones skin = Skin(), trim = OrvikTrim();
    // The inside of the collar behind the neck, kept in the deepest tone; the two front flaps are
    // painted after the neck to enclose it.
    bust.Solid("29,103! 46,96 68,96! 68,112! 40,124!", trim).Fill("20,90! 80,90! 80,130! 20,130!", trim.deep);
    const Pen neck = bust.Solid("34,90! 35,104 33,114! 40,126! 63,112! 61,98 63,76!", skin);
    neck.Fill("30,70! 70,70! 70,120! 52,116! 52,107 44,110 30,109!", skin.shade);
    neck.Fill("30,70! 66,70! 61,91 48,102 30,105!", skin.deep);

    const Pen far = bust.Solid("28,102! 32,110 39,118! 38,129! 29,123 24,113!", trim);
    far.Fill("33,108! 42,116! 40,130! 33,126! 35,119", trim.shade);
    far.Line("28,104 26,112", trim.shine);
    const Pen near = bust.Solid("41,118! 52,111 62,104 69,96! 74,109! 66,118 53,125 40,129!", trim);
    near.Fill("62,100! 80,90! 80,120! 56,128! 63,115", trim.shade);
    near.Line("42,119 52,112.5 59,107.5", trim.shine);
    bust.Fill(bust.Brush("43,125 54,120 65,113 72,105 | 26,111 30,118 36,123", {1.4, 2, 1.4}),
              OrvikJacket().base);
}

void DrawOrvikShoulders(const Pen& pen) {
    // The squeeze is applied around the neck's axis, ahead of the shift, so the shoulders narrow
    // evenly toward it.
    const Pen bust = FromNeck(pen.Placed({.squeeze = 0.9}));
    const Tones red = OrvikJacket(), trim = OrvikTrim();
    const Pen coat =
        bust.Solid("28,111! 14,118 1,124 -6,135 -10,156 -13,190! 99,190! 99,158 97,136 90,123 72,110!", red);
    coat.Fill(
        "26,118! 12,124 4,132! 16,131 29,127! | 13,139! 24,134 33,135! 28,144 15,151! 18,143 | 47,135! "
        "58,130 66,131! 58,139 47,143!",
        red.light);
    coat.Fill(
        "22,116! 38,128! 72,106! 104,120! 104,192! 62,192! 68,172! 56,176! 68,161! 71,147! 62,152! 71,137 "
        "68,124! 54,130 39,134! 28,127",
        red.shade);
    coat.Fill("6,140! 10,152 18,164! 11,162! 14,175 22,186! 2,192! 3,160", red.shade);
    coat.Fill("78,136! 84,131 89,140 89,156! 82,152! 86,166! 79,160", red.base);
    coat.Stroke("77,134 74,150 75,168 73,190 | 6,138 5,158 4,190", 2.2, red.deep);
    coat.Stroke("75,152 68,160 60,165 | 77,163 83,170 91,172 | 5,156 -1,162 -8,164", 1.6, red.deep);

    coat.Line("62,122 70,128 77,136 | 22,119 12,128 6,139", red.deep);

    const Mask stripes = bust.Brush("73,113 86,123 92,138 94,160 94,192", {4, 5.5, 6}) |
                         bust.Brush("24,114.5 11,120.5 1,126.5 -4.5,137 -9,160 -11,190", {3, 4, 4});
    coat.Fill(stripes, trim.base);
    // Reusing the mask as a clip shades the far stripe without spilling onto the red cloth.
    coat.Within(stripes).Fill("80,132! 100,124! 100,195! 80,195!", trim.shade);

    coat.Fill(bust.Brush("39,126 37,150 37,192", {5, 5, 5}), red.deep);
    // Three units of trim over five of the deep red leave a dark seam one unit wide on each side.
    coat.Fill(bust.Brush("39,126 37,150 37,192", {3, 3, 3}), trim.base);
    // The integer division alternates between 0 and 1, so the teeth sit at 36.5 for y = 140, at
    // 37.5 for y = 142, and so on.
    for (int y = 140; y < 190; y += 2)
        coat.Fill(bust.Oval({37.0 + y % 4 / 2 - 0.5, y + 0.5}, 0.5, 0.5), trim.deep);
    // This takes the original pen, not the squeezed one, so neck and collar keep the width they
    // have under the head.
    DrawOrvikCollar(pen);
    bust.Solid("37.5,128! 41,128! 41.5,138! 36.5,138!", trim).Line("39,134 39,136", trim.line);
}

void DrawOrvikHand(const Pen& pen, Gesture gesture) {
    const Tones trim = OrvikTrim();
    DrawHand(pen, gesture, Skin());
    const Pen cuff = pen.Solid("-10,1! 0,2.5 10,1! 11,10! 0,12 -11,10!", trim);
    // The edge is taken from a plain box slightly larger than the cuff, and the cuff's clip trims
    // the shading to fit.
    cuff.Fill(pen.Edge(pen.Area("-10,1! 10,1! 11,12! -11,12!"), {4, 0}), trim.shade);
    cuff.Line("-6,4 -6.5,10 | -2,5 -2,11 | 2,5 2,11 | 6,4 6.5,10", trim.shade);
}

void DrawOrvikForearm(const Pen& pen, Gesture gesture) {
    const Tones red = OrvikJacket();
    const Mask shape = pen.Area("-10,9! -15,16 -16,30 -18,46 -18,90! 18,90! 18,44 16,28 15,16 10,9!");
    const Pen sleeve = pen.Solid(shape, red);
    sleeve.Fill(pen.Edge(shape, {-3, 0}), red.light);
    sleeve.Fill(pen.Edge(shape, {8, 0}), red.shade);
    sleeve.Stroke("0,12 1,18 4,24 | 7,12 10,19 | 16,28 8,33 -2,35 | 17,44 8,46 0,51", 2.6, red.shade);
    sleeve.Fill(pen.Brush("-6,11 -9,22 -9.5,44 -10,90", {4, 5.5, 5.5}), OrvikTrim().base);
    // The hand brings its own cuff, which hides the upper end of the sleeve and of the stripe.
    DrawOrvikHand(pen, gesture);
}

}  // namespace art::portraits
