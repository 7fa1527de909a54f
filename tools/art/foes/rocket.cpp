/*
 * Draws a rocket flying left, painting from back to front: flames, fins, then a hull whose shading
 * is worked out pixel by pixel. The outline is taken last, from the finished canvas, and AddRocket
 * puts the drawing function in the gallery.
 */
#include "foes/bestiary.h"
#include "foes/biped.h"

namespace art::foes {
namespace {

// A tin rocket with a red nose, a chequered waist and swept fins.
Canvas Rocket() {
    Canvas canvas(44, 44);
    canvas.Fill(Polygon({{35, 17}, {41, 18}, {39.5, 20}, {43, 22}, {39.5, 24}, {41, 26}, {35, 27}}),
                kFire[2]);
    canvas.Fill(Polygon({{35, 19}, {41, 22}, {35, 25}}), kFire[4]);
    Cel(canvas, Polygon({{22, 15}, {30, 7}, {40, 5}, {35, 12}, {33, 18}}), kRed);
    Cel(canvas, Polygon({{22, 29}, {30, 37}, {40, 39}, {35, 32}, {33, 26}}), InShadow(kRed));
    Cel(canvas, Polygon({{31, 18}, {37, 16}, {37, 28}, {31, 26}}), InShadow(kSteel), 1);
    const Mask hull = Blob(
        {{1, 22}, {1, 22}, {8, 15.5}, {19, 13}, {33, 16}, {33, 16}, {33, 28}, {33, 28}, {19, 31}, {8, 28.5}});
    const Mask nose = Ellipse({2, 22}, 11, 16);
    Cel(canvas, hull, kSteel);
    // Tone comes from the distance to the hull's edge: 1 within three pixels of the underside, 2
    // within seven, 4 on a two-pixel gleam just inside the top. The nose caps the plain tones at 2
    // but keeps the gleam.
    canvas.Paint(hull, [&](int x, int y) {
        const int tone = !hull.Has(x, y + 3)                         ? 1
                         : !hull.Has(x, y + 7)                       ? 2
                         : hull.Has(x, y - 2) && !hull.Has(x, y - 4) ? 4
                                                                     : 3;
        if (nose.Has(x, y)) return kRed[tone == 4 ? 4 : std::min(tone, 2)];
        if (nose.Has(x - 1, y)) return kSteel[0];
        if (x < 16 || x >= 25) return kSteel[tone];
        // Squares are three pixels wide, so columns 16 to 24 hold exactly three.
        return ((x - 1) / 3 + (y - 1) / 3) % 2 ? kGold[tone] : Mix(kInk, kSteel[tone], 0.2);
    });
    Cel(canvas, Polygon({{26, 22}, {30, 20.5}, {38, 21}, {38, 23}, {30, 23.5}}), kRed, 1);
    return Outlined(canvas);
}

}  // namespace

void AddRocket(Gallery& gallery) {
    gallery.push_back({"missle.png", Rocket});
}

}  // namespace art::foes
