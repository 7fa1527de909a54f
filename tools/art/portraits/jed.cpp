/*
 * Paints Jed in layers from back to front, so a later shape covers an earlier one and the order of
 * calls is part of the picture. Head and shoulders go through FromNeck, which shifts the pen from
 * the base of the neck to the coordinates the paths are written in, while the forearm works
 * straight from the wrist. Solid lays down an outlined shape and returns a pen clipped to it, so
 * shading paths may run well past the shape's border. Shoulders belong on the canvas before the
 * head, because the chin overlaps the upper part of the neck.
 */
#include "portraits/jed.h"

#include "cast.h"
#include "kit/noise.h"

namespace art::portraits {
namespace {

// The drawing below is measured from the upper left of his hair.
constexpr Point kNeckBase{50, 110}, kHeadPivot{52, 92};

// Each palette runs from its dark outline to its highlight, so the order of the six values
// matters.
constexpr Tones kBrass{0x38200e, 0x6e4a1c, 0xa87c30, 0xdcb454, 0xf2d880, 0xfff6c8};
constexpr Tones kLeather{0x20121a, 0x32202a, 0x48302e, 0x664434, 0x825c40, 0xa07850};
constexpr Tones kLens{0x0c2030, 0x123c4c, 0x1a6870, 0x2aa09c, 0x5ee6e0, 0xe8ffff};
constexpr Tones kPlastic{0x121224, 0x22243c, 0x363c5c, 0x545e84, 0x7c8ab0, 0xbcc8e4};
constexpr Tones kShirt{0x10202e, 0x16364a, 0x1e5464, 0x2c7c84, 0x48a4a0, 0x80d0c0};
constexpr Color kBlush{0xf2a080}, kFreckle{0xc87450};

// Position and radius are in head units, the same ones the face is drawn in.
struct Curl {
    Point at;
    double radius;
};

// Each list runs from the back to the front.
constexpr Curl kCrownCurls[] = {{{88, 40}, 6}, {{90, 29}, 7}, {{85, 18}, 8}, {{76, 10}, 8}, {{22, 84}, 6},
                                {{13, 77}, 7}, {{8, 64}, 7},  {{6, 51}, 7},  {{7, 38}, 8},  {{12, 26}, 8},
                                {{21, 16}, 9}, {{36, 7}, 8},  {{47, 6}, 8},  {{62, 7}, 8},  {{18, 48}, 7},
                                {{19, 35}, 8}, {{70, 16}, 7}, {{29, 26}, 8}, {{41, 18}, 8}, {{55, 15}, 8}};
// Kept apart from the crown because these fall over the forehead and so must wait until the skull
// is painted.
constexpr Curl kFringeCurls[] = {
    {{23, 52}, 5.5}, {{32, 56}, 4.5}, {{24, 42}, 6}, {{41, 37}, 5}, {{32, 46}, 6.5}};

// Face, nose, neck and hand all take their tones from here, so they share this reddish outline in
// place of the one Tones::Of derives.
Tones Skin() {
    Tones skin = Tones::Of(jed::kSkin);
    skin.line = 0x642c30;
    return skin;
}

// The eyes and the mouth are placements in head units. The far eye is squeezed to 0.68 of its
// width because the head is turned, and the two eyes mirror each other.
Features JedFeatures() {
    return {.skin = Skin(),
            .iris = {0x14303c, 0x24806c, 0x78d890},
            .brow = 0x963a1e,
            .lip = 0xf0a488,
            .brow_width = 3.2,
            .near_eye = {{52, 62}, 1.04, 0, true},
            .far_eye = {{78.5, 62}, 1.04, 0, false, 0.68},
            .mouth = {{66, 85.5}, 0.95, 0, true}};
}

// A lock wound into a spiral. Those further from the light lose their highlight.
void DrawCurl(const Pen& pen, const Curl& curl) {
    const Tones tones = Tones::Of(jed::kHair);
    // The light comes from above and slightly from the left. The curl at 90,29 gives 31.5 + 29 =
    // 60.5 and is lit; the one at 88,40 gives 30.8 + 40 = 70.8 and is not.
    const bool lit = curl.at.x * 0.35 + curl.at.y < 62;
    // The turn comes from the curl's own position, so inserting or reordering curls leaves the
    // others as they are.
    const double turn = Hash(static_cast<int>(curl.at.x), static_cast<int>(curl.at.y)) * 90 - 45;
    // The paths below are drawn for a radius of 8, so a curl of radius 6 is placed at a scale of
    // 0.75.
    const Pen lock = pen.Placed({curl.at, curl.radius / 8, turn});
    const Mask shape = lock.Area("-8,1 -6,-5.5 0,-8 6,-6 8.5,0 7,5.5 2,8.5 -4,7");
    // The border is a hair tone instead of an outline colour, which lets neighbouring curls merge
    // into one head of hair.
    pen.Fill(shape.Grown(), tones.shade);
    pen.Fill(shape.Grown().Rim(1, 1), tones.deep);
    const Pen inside = lock.Within(shape);
    inside.Fill(shape, tones.shade);
    inside.Fill(lock.Brush("-2,5.5 -5.5,1 -4,-4 1,-5.2 5,-2 4,2 1,2", {2, 5.6, 2}), tones.base);
    inside.Stroke("6,5.5 1,5 -2,1.5 -0.5,-1.2 2,-0.8", 1.5, lit ? tones.shade : tones.deep);
    inside.Stroke("-6,0 -4,-4.5 2,-6", 2.2, lit ? tones.shine : tones.light);
}

// The pen passed in is already bent by WithJaw, so the cheeks and freckles follow the jaw along
// with the outline.
void DrawSkull(const Pen& pen) {
    const Tones skin = Skin();
    const Color half = Mix(skin.base, skin.shade, 0.5);
    const Pen face = pen.Solid(
        "24,30! 21,60 24,78 33,91 47,99 63,101.5 75,98 85,89.5 90.5,78 88.5,68 87,60 87.5,48 83,30!", skin);
    face.Fill(
        "38,72 44,69 54,71 52,75 42,78 | 44,46! 60,44 70,46! 66,53! 58,48 | 58,96 64,95 69,96.5 63,98.5",
        skin.light);

    const Mask lit =
        pen.Area("39,45! 60,42.5 85,43! 85.5,57 87,68 88,78 83,88 74,95.5 62,98.5 48,95.5 38,88 32,76 35,62");
    // Shadow is whatever lies outside the lit area, and the face pen trims this box to the face.
    // The darker tone goes second and starts about two units further out, which leaves a band of
    // the half tone between: at a scale of 1.5 that is 3.3, cut to 3 pixels.
    const Mask all = pen.Area("0,20! 100,20! 100,120! 0,120!");
    face.Fill(all - lit, half);
    face.Fill(all - lit.Grown(static_cast<int>(pen.Scale() * 2 + 0.3)), skin.shade);
    for (const Mask& cheek : {pen.Oval({45, 76}, 6.5, 3.6), pen.Oval({84, 75}, 4, 3.2)}) {
        face.Fill(cheek, Mix(skin.base, kBlush, 0.55));
        face.Fill(cheek.Shrunk(), kBlush);
    }
    // Even where a freckle is smaller than a pixel it still shows, since Oval keeps the pixel
    // under its centre.
    for (const Point spot :
         Points{{43, 73}, {48, 72.5}, {46, 76}, {52, 74.5}, {56, 72}, {81, 73}, {85, 72}, {84, 76}})
        face.Fill(pen.Oval(spot, 0.6, 0.6), kFreckle);
}

// Nothing clips these marks, so they rely on the skull already lying beneath them.
void DrawNose(const Pen& pen) {
    const Tones skin = Skin();
    pen.Fill("69,58! 71,65 76,70 77.5,75 74,79.5 67,80 62,77! 69,76 72,72 69.5,66", skin.shade);
    pen.Fill(pen.Oval({69.5, 73}, 4.6, 3.6), kBlush);
    pen.Fill(pen.Oval({68.5, 71.5}, 2, 1.4), skin.shine);
    pen.Stroke("66.5,60 67,68", 1.8, skin.light);
    pen.Line("72,66.5 76,71 76.5,75 73,78.3 70,78.5", skin.deep);
    pen.Line("62.5,72.5 61,75 62.5,77.5", skin.deep);
    pen.Stroke("64,77.5 66,77 68,78", 1.5, skin.line);
}

// The origin is the centre of the brass ring. The glass sits 0.4 to the right of it, so the brass
// shows 4.1 units wide on the left and 3.3 on the right.
void DrawEyepiece(const Pen& pen) {
    pen.Solid(pen.Oval({-2.5, 1}, 11.5, 11), kLeather).Stroke("-12,2 -10,-5 -5,-9", 1.6, kLeather.shine);
    const Mask ring = pen.Oval({}, 10.5, 10.5);
    const Pen rim = pen.Solid(ring, kBrass);
    rim.Fill(pen.Edge(ring, {1.5, 2}), kBrass.shade);
    rim.Stroke("-9,2 -7,-6 1,-9.2", 1.8, kBrass.shine);
    const Pen glass = pen.Solid(pen.Oval({0.4, 0}, 6.8, 6.8), kLens);
    glass.Fill("-9,4! -9,-9! 9,-9! 9,-2! 2,-2 -3,1", kLens.shade);
    glass.Stroke("-1,5.5 3,4.5 6,1", 1.8, kLens.light);
    glass.Stroke("-4.5,1 1.5,-5", 2.4, kLens.shine);
}

void DrawGoggles(const Pen& pen) {
    const Pen strap = pen.Solid("7,38! 24,31 46,26! 88,25! 88,34! 46,35! 25,39 8,46!", kLeather);
    strap.Line("8,39.5 24,32.5 44,27.5", kLeather.shine);
    strap.Stroke("8,45 25,38 46,34", 2, kLeather.shade);
    pen.Solid("31,28.5! 35,27.5! 36.5,37! 32.5,38!", kBrass).Line("33.5,31 34,35", kBrass.deep);
    // The far eyepiece is narrowed for the turn of the head. It comes before the bridge, and the
    // near eyepiece comes last, so that each covers the end of the piece behind it.
    DrawEyepiece(pen.Placed({{81, 30}, 0.96, 0, false, 0.78}));
    pen.Solid("65,28! 73,28! 73,31.5! 65,31.5!", kBrass).Line("66,31 73,31", kBrass.shade);
    DrawEyepiece(pen.Placed({{57, 30}}));
}

void DrawHeadset(const Pen& pen) {
    // Only the outline and the base are given, as Solid uses no other tones and the pen it returns
    // is not drawn with.
    pen.Solid(pen.Brush("13,58 8,42 5,29", {1.6, 1.2, 1.2}), {.line = kPlastic.line, .base = kPlastic.shine});
    pen.Solid(pen.Oval({4.8, 27}, 2.4, 2.4), Tones::Of(orvik::kCrimson))
        .Fill(pen.Oval({4, 26}, 0.8, 0.8), kBrass.shine);
    const Pen band = pen.Solid(pen.Brush("19,56 19,38 24,21 35,9", {5, 4.5, 3}), kPlastic);
    band.Line("17.5,54 17.8,38 23.8,19.5 34,9", kPlastic.light);
    // This lock goes over the band just painted, so that the upper end of the band sinks into the
    // hair.
    DrawCurl(pen, {{31, 13}, 7.5});
    pen.Solid(pen.Oval({23, 67}, 9, 13), kPlastic).Fill(pen.Oval({24, 68}, 9, 13), kPlastic.deep);
    const Mask cup = pen.Oval({19, 67}, 8.5, 11.5);
    const Pen shell = pen.Solid(cup, kPlastic);
    shell.Fill(pen.Edge(cup, {2, 3}), kPlastic.shade);
    shell.Stroke("12.5,67 14,60 19,57", 2, kPlastic.shine);
    pen.Solid(pen.Brush("19,70 23,82 31,89 39,91", {2.4, 2, 2}),
              {.line = kPlastic.line, .base = kPlastic.light});
    pen.Solid(pen.Oval({18.5, 67.5}, 3.4, 4.6), kLens).Fill(pen.Oval({17.8, 66.3}, 1.6, 2), kLens.shine);
    pen.Solid(pen.Oval({40, 91}, 4, 3), kPlastic).Line("38,90 41,89.3", kPlastic.shine);
}

// After this shift the point 50,110 of the drawing falls on the pen's origin, and 50,2 falls 108
// units above it.
Pen FromNeck(const Pen& pen) {
    return pen.Placed({kNeckBase * -1});
}

}  // namespace

void DrawJedHead(const Pen& pen, const Expression& expression) {
    // The placement added last acts on a point first: the head is lowered 3 units along its own
    // axis and then tilted about the pivot, so the offset tilts with it.
    const Pen head = FromNeck(pen).Turned(kHeadPivot, expression.tilt).Placed({{0, 3}});
    // A dark patch behind the curls, without which the background would show through the gaps
    // between them.
    head.Fill("10,70 8,35 28,12 60,8 86,20 88,44 30,86", jed::kHair[0]);
    for (const Curl& curl : kCrownCurls) DrawCurl(head, curl);
    // Only the skull gets the jaw's pen. The nose, hair and goggles use the plain head pen and
    // stay put when the mouth opens.
    DrawSkull(WithJaw(head, 82, expression.mouth));
    DrawNose(head);
    for (const Curl& curl : kFringeCurls) DrawCurl(head, curl);
    DrawGoggles(head.Placed({{0, -2}}));
    DrawFeatures(head, JedFeatures(), expression);
    DrawHeadset(head);
    if (expression.sweat) DrawSweat(head.Placed({{37, 68}}));
}

void DrawJedShoulders(const Pen& pen) {
    const Pen bust = FromNeck(pen);
    const Tones cloth = Tones::Of(jed::kCoat), skin = Skin();
    const Pen coat = bust.Solid(
        "30,96! 14,104 0,112 -7,126 -10,150 -11,180! 116,180! 114,146 109,122 98,109 78,100!", cloth);
    coat.Fill("20,104! 4,112 -4,126! 4,120 16,115! | 20,132! 34,128! 26,140 19,146!", cloth.shine);
    coat.Fill(
        "84,100! 120,110! 120,182! 88,182! 95,162! 86,165! 96,146 94,126 | 13,124! 17,142 27,156! 18,153! "
        "22,182! 4,182! 9,160! -2,156! 9,150! 2,141! 10,142!",
        cloth.shade);
    coat.Stroke("12,122 13,146 11,180 | 101,126 102,150 103,180", 2, cloth.deep);
    coat.Line("6,110 11,116 12,123", cloth.shade);

    const Pen shirt = bust.Solid("32,98! 80,98! 80,130 76,180! 56,180! 48,134", kShirt);
    shirt.Fill("30,96! 84,96! 84,182! 70,182! 72,130! 60,124 44,122!", kShirt.shade);
    shirt.Stroke("54,134 62,138 72,136 | 57,150 64,155 72,153", 2.4, kShirt.shade);
    bust.Solid(bust.Brush("36,103 46,113 60,117 73,113 78,104", {4, 4, 4}), kShirt)
        .Line("40,107 47,113 58,116", kShirt.light);
    const Pen neck = bust.Solid("35,88! 37,101 47,110.5 60,114 71,111 76,100!", skin);
    // This covers the whole neck, so the base tone of the skin never shows here; the next fill
    // leaves only a strip of it above the collar.
    neck.Fill("30,80! 80,80! 80,120! 30,120!", skin.shade);
    neck.Fill("30,80! 80,80! 80,106! 62,109 46,105 30,94!", skin.deep);

    // The shadow under the near lapel. It has to precede the lapel, which hides most of it and
    // leaves a dark fringe. The coat's pen is clipped to the coat's full shape, including the part
    // the shirt now covers.
    coat.Fill("22,104! 20,122! 32,123! 29,131! 54,160! 50,120!", cloth.shade);
    const Pen near = bust.Solid("31,92! 38,106 49,120 57,152! 33,128! 37,120! 22,118! 23,104", cloth);
    near.Stroke("30,95 25,105 24,116", 2.6, cloth.shine);
    near.Fill("34,98! 52,120! 60,156! 50,134 44,120", cloth.shade);
    near.Line("37,120 45,118", cloth.deep);
    const Pen far = bust.Solid("79,98! 88,104 94,116! 85,119! 90,126! 75,152! 77,122", cloth);
    far.Fill("76,96! 90,102! 84,112 81,126 76,150! 70,130!", cloth.shade);

    bust.Solid("24,137! 27,137! 28,152! 25,152!", Tones::Of(orvik::kCrimson));
    bust.Solid("31,140! 34,139! 34,152! 31,152!", kPlastic).Line("32,141 32,148", kPlastic.shine);
    const Pen pocket = bust.Solid("20,148! 42,150! 41,168! 31,171! 21,167!", cloth);
    pocket.Line("21,149 41,151", cloth.shine);
    pocket.Line("21,153 41,155", cloth.shade);
}

void DrawJedForearm(const Pen& pen, Gesture gesture) {
    const Tones cloth = Tones::Of(jed::kCoat);
    const Mask arm = pen.Area("-13,10! -17,26 -19,46 -19,90! 19,90! 19,44 17,26 13,10!");
    const Pen sleeve = pen.Solid(arm, cloth);
    sleeve.Fill(pen.Edge(arm, {-3, 0}), cloth.light);
    // The light edge is 3 units deep on the left and the shaded one 8 units deep on the right; the
    // sign of the depth chooses the side.
    sleeve.Fill(pen.Edge(arm, {8, 0}), cloth.shade);
    sleeve.Stroke("-14,17 0,19 15,16 | 17,28 8,33 -4,34 | 18,44 8,46 -2,52", 3, cloth.shade);

    // The hand is widened by a tenth. The cuff is painted after it and covers both the wrist and
    // the upper end of the sleeve.
    DrawHand(pen.Placed({{}, 1, 0, false, 1.1}), gesture, Skin());
    const Mask turn_up = pen.Area("-13,2! 0,3.5 13,2! 16,7 15.5,14! 0,16 -15.5,14! -16,7");
    const Pen cuff = pen.Solid(turn_up, cloth);
    cuff.Fill(pen.Edge(turn_up, {-2, -3}), cloth.shine);
    cuff.Fill(pen.Edge(turn_up, {4, 2}), cloth.shade);
}

}  // namespace art::portraits
