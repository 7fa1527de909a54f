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
    int top, rows, slip;
};

// Shows a figure as a bad signal would: a cyan echo, slipped rows and stray blocks in its wake.
Canvas Corrupted(const Canvas& figure, std::initializer_list<Tear> tears, int seed) {
    Canvas whole(kFrame, kFrame);
    const Canvas outlined = Outlined(figure);
    whole.Fill(figure.Silhouette().Moved(3, 0), kAqua[2]);
    whole.Draw(outlined, 0, 0);
    Canvas torn = whole;
    for (const Tear& tear : tears) {
        torn.Erase(Box(0, tear.top, kFrame, tear.rows));
        torn.Draw(whole.Cropped(0, tear.top, kFrame, tear.rows), tear.slip, tear.top);
    }
    Random random(seed);
    for (int block = 0; block < 7; ++block) {
        const int x = random.Int(49, 55), y = 13 + block * 4 + random.Int(0, 2);
        torn.Fill(Box(x, y, random.Int(2, 5), 1 + block % 2), block % 3 ? kMagenta[2 + block % 2] : kAqua[3]);
    }
    return torn;
}

// A row of square-stepped fangs; `way` is 1 for hanging ones and -1 for rising ones.
Mask Fangs(Point from, Point to, int count, double way) {
    Mask fangs;
    const Point pitch = (to - from) * (1.0 / count);
    for (int fang = 0; fang < count; ++fang)
        fangs = fangs | Polygon(Placed({{}, pitch, pitch * 0.5 + Point{0, 5 * way}}, from + pitch * fang));
    return fangs;
}

void DrawEye(Canvas& canvas, const Points& shape, Point pupil) {
    const Mask eye = Polygon(shape);
    canvas.Fill(eye.Grown(), kInk);
    canvas.Fill(eye, kGold[3]);
    canvas.Fill(eye.Rim(0, 2), kWhite);
    canvas.Fill(eye & Line({pupil, pupil + Point{0, -4}}, 2), kInk);
}

// A chip that has torn itself off the board and walks on its pins, snapping.
Canvas Chip(int frame) {
    Canvas canvas(kFrame, kFrame);
    for (int pin = 0; pin < 5; ++pin) {
        const bool raised = (pin + frame) % 2;
        const Points leg =
            Placed({{0, 0}, {pin - 2.0, 3}, {pin * 1.5 - (raised ? 6 : 3), raised ? 6.0 : 9.0}},
                   {14.0 + pin * 7, 40});
        Cel(canvas, Line(leg, 2.6), kSteel, 1);
    }
    const int lid = 11 + frame * 4;
    const double lip = lid + 16;
    canvas.Fill(Box(11, lid + 8, 34, 30 - lid), kMagenta[0]);
    canvas.Fill(Fangs({9, lip}, {34, lip}, 5, 1) | Fangs({11, 36}, {31, 36}, 4, -0.7), kWhite);
    const Mask jaw =
        Polygon({{7, 36}, {33, 36}, {36, lip}, {47, lip}, {47, 39}, {44, 42}, {10, 42}, {7, 39}});
    Cel(canvas, jaw, kMagenta);
    const Point corner{7, static_cast<double>(lid)};
    for (const double x : {9.0, 18.0, 27.0})
        Cel(canvas, Line(Placed({{x, 0}, {x, -3}, {x + 3, -4.0 - frame}}, corner), 2.4), kSteel, 1);
    const Mask top = Polygon(Placed({{0, 3}, {3, 0}, {37, 0}, {40, 3}, {40, 16}, {0, 16}}, corner));
    Bevel(canvas, top, {kMagenta[1], kMagenta[2], kMagenta[3]}, 2);
    canvas.Fill(top.Rim(0, -1), kMagenta[4]);
    DrawEye(canvas, Placed({{3, 4}, {11, 8}, {11, 12}, {3, 12}}, corner), corner + Point{7, 10});
    DrawEye(canvas, Placed({{15, 8}, {26, 4}, {26, 12}, {15, 12}}, corner), corner + Point{19, 10});
    for (const double y : {5.5, 10.5}) {
        canvas.Fill(Line(Placed({{30.5, y}, {33, y}, {35, y + 2}, {38, y + 2}}, corner)), kMagenta[0]);
        canvas.Fill(Disc(corner + Point{30.5, y}, 1.2), kAqua[4]);
    }
    return frame ? Corrupted(canvas, {{17, 2, -3}, {38, 2, 3}}, 1)
                 : Corrupted(canvas, {{24, 1, 4}, {12, 2, 2}}, 2);
}

// A stray arrowhead with the manners of a shark.
Canvas Dart(int frame) {
    Canvas canvas(kFrame, kFrame);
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
