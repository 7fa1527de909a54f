/*
 * Paints two foes of two frames each, a snapping chip and a finned arrowhead, and spoils the
 * picture on purpose. `Chip` and `Dart` draw a bare figure in one of two jaw positions and pass it
 * to `Corrupted`, which adds the outline, echo, slipped rows and loose blocks. Tears and seed
 * differ from frame to frame, so the damage flickers as the foe moves. The sheets are not
 * mirrored, so both foes keep facing left.
 */
#include "foes/bestiary.h"
#include "foes/biped.h"
#include "kit/noise.h"
#include "kit/passes.h"

namespace art::foes {
namespace {

const Ramp kMagenta{0x3c0830, 0x9c1460, 0xff3d7f, 0xff88b4, 0xffe0f0};
constexpr int kFrame = 60;

// A band of rows that has slipped sideways.
struct Tear {
    // `top` is the first row of the band; a positive `slip` moves it right, a negative one left.
    int top, rows, slip;
};

// Shows a figure as a bad signal would: a cyan echo, slipped rows and stray blocks in its wake.
Canvas Corrupted(const Canvas& figure, std::initializer_list<Tear> tears, int seed) {
    Canvas whole(kFrame, kFrame);
    const Canvas outlined = Outlined(figure);
    // The echo is the silhouette 3 pixels to the right. It goes down first, so just the part
    // beyond the outlined figure remains visible.
    whole.Fill(figure.Silhouette().Moved(3, 0), kAqua[2]);
    whole.Draw(outlined, 0, 0);
    // Bands are cut from `whole` and pasted into this copy, so one tear does not pick up the shift
    // of another.
    Canvas torn = whole;
    for (const Tear& tear : tears) {
        // Without this the old pixels would still show in the gap: a slip of 4 leaves the first 4
        // columns of the band empty.
        torn.Erase(Box(0, tear.top, kFrame, tear.rows));
        torn.Draw(whole.Cropped(0, tear.top, kFrame, tear.rows), tear.slip, tear.top);
    }
    Random random(seed);
    for (int block = 0; block < 7; ++block) {
        // The blocks trail behind the figure, on the right, one about every 4 rows from 13 down to
        // 39. At column 55 with a width of 5 a block still ends within the frame of 60.
        const int x = random.Int(49, 55), y = 13 + block * 4 + random.Int(0, 2);
        torn.Fill(Box(x, y, random.Int(2, 5), 1 + block % 2), block % 3 ? kMagenta[2 + block % 2] : kAqua[3]);
    }
    return torn;
}

// A row of square-stepped fangs; `way` is 1 for hanging ones and -1 for rising ones.
Mask Fangs(Point from, Point to, int count, double way) {
    Mask fangs;
    // The width is shared evenly, so `count` must be above 0. The tips point straight up or down
    // even where the gum slants, and the size of `way` scales them: 1.2 gives fangs of 6 pixels,
    // -0.8 rising ones of 4.
    const Point pitch = (to - from) * (1.0 / count);
    for (int fang = 0; fang < count; ++fang)
        fangs = fangs | Polygon(Placed({{}, pitch, pitch * 0.5 + Point{0, 5 * way}}, from + pitch * fang));
    return fangs;
}

void DrawEye(Canvas& canvas, const Points& shape, Point pupil) {
    const Mask eye = Polygon(shape);
    // The grown shape serves as the eye's outline and has to go under the fill.
    canvas.Fill(eye.Grown(), kInk);
    canvas.Fill(eye, kGold[3]);
    canvas.Fill(eye.Rim(0, 2), kWhite);
    // `pupil` is the lower end of a slit 4 pixels tall, which is clipped where it leaves the eye.
    canvas.Fill(eye & Line({pupil, pupil + Point{0, -4}}, 2), kInk);
}

// A chip that has torn itself off the board and walks on its pins, snapping.
Canvas Chip(int frame) {
    constexpr Point kHinge{44, 34};
    // Degrees by which the upper jaw is turned about the hinge. At 19 a point 32 pixels in front
    // of the hinge rises by about 10, at 4 by about 2.
    const double gape = frame ? 4 : 19;
    // Points of the upper jaw are given relative to the hinge and go through here, so teeth, eyes,
    // pins and traces tilt together.
    const auto lid = [&](const Points& points) { return Placed(points, kHinge, gape); };
    Canvas canvas(kFrame, kFrame);
    canvas.Fill(Polygon({lid({{-32, -1}})[0], kHinge, {44, 38}, {13, 38}}), kMagenta[0]);
    canvas.Fill(Curve({{34, 34}, {24, 31}, {18, 33}}, 2), kAqua[3]);
    const Points gum = lid({{-37, -0.5}, {-13, -0.5}});
    // The fangs are painted before both jaws, which then cover their roots.
    canvas.Fill(Fangs(gum[0], gum[1], 4, 1.2) | Fangs({10, 37}, {28, 37}, 3, -0.8), kWhite);
    Cel(canvas, Polygon({{6, 34}, {10, 37}, {33, 36}, {36, 31}, {47, 31}, {47, 38}, {43, 42}, {11, 42}}),
        kMagenta);
    // These pins stand on the lid and are painted first, so that its body hides their lower ends.
    for (const double x : {-20.0, -12.0, -4.0})
        Cel(canvas, Line(lid({{x, -12}, {x + 1, -17}, {x + 5, -19}}), 2.6), kSteel, 1);
    const Mask top = Polygon(lid({{-39, 0}, {-37, -7}, {-29, -14}, {-2, -14}, {3, -9}, {3, 0}}));
    Bevel(canvas, top, {kMagenta[1], kMagenta[2], kMagenta[3]}, 2);
    canvas.Fill(top.Rim(0, -1), kMagenta[4]);
    DrawEye(canvas, lid({{-35, -9}, {-30, -6}, {-30, -3}, {-35, -3}}), lid({{-33.5, -4}})[0]);
    DrawEye(canvas, lid({{-26, -7}, {-15, -11}, {-16, -3}, {-26, -3}}), lid({{-22, -5}})[0]);
    for (const double y : {-10.0, -5.5}) {
        const Points trace = lid({{-10, y}, {-6, y}, {-4, y + 2}, {1, y + 2}});
        canvas.Fill(Line(trace), kMagenta[0]);
        canvas.Fill(Disc(trace[0], 1.3), kAqua[4]);
    }
    for (int pin = 0; pin < 4; ++pin) {
        // Pins splay outward by -4.5, -1.5, 1.5 and 4.5. Every second one is raised, and the other
        // frame raises the rest; a raised tip is 3 pixels higher and 3 farther forward.
        const double splay = pin * 3 - 4.5, raised = (pin + frame) % 2;
        const Points leg =
            Placed({{0, 0}, {splay - raised * 2, 2 - raised}, {splay * 1.4 - raised * 3, 9 - raised * 3}},
                   {16.0 + pin * 8, 40.5});
        Cel(canvas, Line({leg[0], leg[1]}, 3) | Limb(leg[1], 2, leg[2], 0.9),
            {kSteel[0], kSteel[2], kSteel[3], kWhite}, 1);
    }
    return frame ? Corrupted(canvas, {{19, 2, -3}, {38, 1, 3}}, 1)
                 : Corrupted(canvas, {{32, 2, 4}, {8, 2, 3}}, 2);
}

// A stray arrowhead with the manners of a shark.
Canvas Dart(int frame) {
    Canvas canvas(kFrame, kFrame);
    // Here `gape` closes the mouth: it lifts the front of the lower jaw from row 41 to 38 and the
    // middle by half as much, while the corner at (30, 30) stays put. `beat` lowers the tail and
    // the upper fin and raises the lower fin by 5.
    const double gape = 3 * frame, beat = 5 * frame;
    Cel(canvas, Polygon({{36, 27}, {51, 20 + beat}, {47, 30}, {51, 36 + beat}, {36, 34}}),
        InShadow(kMagenta));
    Cel(canvas, Polygon({{25, 21}, {43, 6 + beat}, {39, 25}}), kMagenta, 1);
    Cel(canvas, Polygon({{27, 38}, {43, 53 - beat}, {38, 34}}), InShadow(kMagenta), 1);
    canvas.Fill(Polygon({{9, 30}, {32, 28}, {32, 36}, {12, 40 - gape}}), kMagenta[0]);
    canvas.Fill(Fangs({6, 30}, {26, 31}, 4, 0.9) | Fangs({10, 41 - gape}, {26, 38 - gape / 2}, 3, -0.8),
                kWhite);
    Cel(canvas, Polygon({{7, 41 - gape}, {27, 37 - gape / 2}, {30, 30}, {41, 30}, {37, 40}, {20, 44 - gape}}),
        kMagenta);
    // The head comes after the fins, the teeth and the lower jaw, and covers the places where they
    // join it.
    const Mask head = Polygon({{2, 30}, {22, 17}, {36, 18}, {42, 30}, {29, 32}});
    Cel(canvas, head, kMagenta);
    canvas.Fill(head.Rim(0, -1), kMagenta[4]);
    DrawEye(canvas, {{15, 26}, {27, 21}, {26, 28}, {17, 28}}, {21, 27});
    for (const double x : {31.5, 34.5}) canvas.Fill(Line({{x, 22}, {x + 2, 27}}), kMagenta[0]);
    return frame ? Corrupted(canvas, {{18, 2, 4}, {39, 1, -3}}, 3)
                 : Corrupted(canvas, {{13, 2, -3}, {42, 2, 3}}, 4);
}

}  // namespace

void AddGlitches(Gallery& gallery) {
    gallery.push_back({"lvl5enemy1.png", [] { return Strip(2, Chip); }});
    gallery.push_back({"lvl5enemy2.png", [] { return Strip(2, Dart); }});
}

}  // namespace art::foes
