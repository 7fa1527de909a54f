/*
 * Paints the beetle foes, walking, stomped, shot and flying, and registers them as sheets in the
 * gallery. A `Breed` fixes what stays the same for one beetle and a `Stance` what changes from
 * frame to frame. The sheet builders make a stance for each frame, `Standing` layers far legs,
 * body and near legs on a blank canvas, and the figure is then outlined or laid on the ground and
 * mirrored last. Painting runs from back to front, so the order of the draw calls decides what
 * covers what.
 */
#include <cmath>

#include "foes/bestiary.h"
#include "foes/biped.h"

namespace art::foes {
namespace {

const Ramp kChitin{0x140c1c, 0x30244c, 0x54448c, 0x8c78c4, 0xc8bcec};
const Ramp kWing{0x4868a0, 0x98c4e8, 0xd0ecfc, 0xffffff, 0xffffff};

// clang-format off
const std::vector<std::string_view> kEyes[] = {
    {".....kkkk", "..kkkkwwk", "kkkwwwwwk", "kwkkrwwwk", "kwkkrwwsk", ".kwwwwsk.", "..kkkkk.."},
    {"..kkkk..", ".kwwwwk.", "kwwwwwwk", "kwwkwwsk", "kwwwwwsk", ".kwwssk.", "..kkkk.."},
    {"..kkkk..", ".kwwwwk.", "kwkwwksk", "kwwkkwsk", "kwwkkwsk", ".kkwskk.", "..kkkk.."},
};
// clang-format on

enum class Weapon { kHorn, kPincers };

struct Breed {
    Ramp shell;
    Weapon weapon;
    double length = 14;  // half that of the wing cases
};

const Breed kOrange{{0x541420, 0xb0341c, 0xf06c1c, 0xffa43c, 0xfff0c0}, Weapon::kHorn};
const Breed kYellow{{0x543010, 0xc07c14, 0xf8c41c, 0xffec5c, 0xffffe0}, Weapon::kPincers};
const Breed kScarlet{kRed, Weapon::kHorn, 14};
const Breed kLong{{0x2c1050, 0x64289c, 0xa448d4, 0xd888f4, 0xffe4ff}, Weapon::kPincers, 27};

// How a beetle holds itself. `waist` is the underside, where the shoulder plate meets the wing cases.
struct Stance {
    // The head, shoulder plate, wing cases and leg roots are placed from this point, so moving it
    // moves the whole beetle except its feet.
    Point waist;
    // Scales the wing cases and the shoulder plate but not the head, which is how `Stomped`
    // flattens the body with a height of 10.
    double height = 23;
    // Lowers the head when positive; on a beetle with pincers it also opens them.
    double nod = 0;
    Mood mood = Mood::kFierce;
};

void DrawLeg(Canvas& canvas, Point root, Point foot, double splay, const Ramp& ramp) {
    // The knee sits 40% of the way down, pushed sideways by `splay` and one pixel up, so the leg
    // bends even when the foot is right below the root.
    const Point knee = root + (foot - root) * 0.4 + Point{splay, -1};
    Cel(canvas,
        Limb(root, 2.1, knee, 1.7) | Limb(knee, 1.6, foot + Point{0, -1}, 1) |
            Line(Placed({{0, -1}, {-2.5, -0.8}}, foot), 1.7),
        ramp, 1);
    canvas.Fill(Dot(knee + Point{-0.5, -0.5}), ramp[4]);
}

// Three legs on one side. They walk in tripods: neighbours are half a round apart.
void DrawLegs(Canvas& canvas, const Breed& breed, Point waist, double ground, int step, bool near) {
    // Counts down so that the front leg, number 0 on the left, is painted last and overlaps those
    // behind it.
    for (int leg = 2; leg >= 0; --leg) {
        // Roots spread with the length: at 14 they are 8.68 pixels apart, from 4 left of the waist
        // to 13.36 right of it. The far side is shifted 3 pixels forward so that it shows behind
        // the near one.
        const Point root = waist + Point{-4 + leg * breed.length * 0.62 - (near ? 0 : 3), 0};
        const double splay = leg * 2.5 - 2.5;
        // Adding 3 of the 6 walk steps puts a leg in the opposite phase. At step 0 the far front,
        // far rear and near middle legs are at phase 0 while the other three are at phase 3.
        // `Tread` wraps the sum.
        const Point foot = Point{root.x + splay, ground} + Tread(step + 3 * (leg + near), 3.6).at;
        DrawLeg(canvas, root, foot, splay, near ? kChitin : InShadow(kChitin));
    }
}

void DrawRivets(Canvas& canvas, const Points& places, const Ramp& plate) {
    for (const Point at : places) {
        canvas.Fill(Dot(at), plate[4]);
        canvas.Fill(Dot(at).Moved(0, 1), plate[0]);
    }
}

// The wing cases: overlapping plates above a riveted steel skirt.
void DrawCases(Canvas& canvas, const Breed& breed, const Stance& stance) {
    // The centre moves right as the length grows, so the front edge of the cases stays 6 pixels
    // left of the waist: 14 - 6 - 14 and 27 - 6 - 27 both give -6.
    const Point base = stance.waist + Point{breed.length - 6, -3};
    // Cuts the ellipse off one row below `base` to give the cases a flat underside. The crown is a
    // quarter of the height up and the radius three quarters, so the top lies exactly one `height`
    // above `base`.
    const Mask above = Polygon(Placed({{-40, 1}, {40, 1}, {40, -40}, {-40, -40}}, base));
    const Point crown = base + Point{0, -stance.height * 0.25};
    const Mask dome = Ellipse(crown, breed.length, stance.height * 0.75) & above;
    Cel(canvas, dome, breed.shell);
    // Brightness falls with the distance from a point up and to the left of the crown. At a
    // distance of 0.5 it is 0.98 - 0.36 = 0.62; the clamp holds it between 0.25 and 0.75. Pixels
    // with no dome to their right take a flat middle tone, which keeps the back edge crisp.
    canvas.Paint(dome, [&](int x, int y) {
        const double away =
            std::hypot((x - crown.x) / breed.length + 0.2, (y - crown.y) / stance.height + 0.45);
        return dome.Has(x + 1, y)
                   ? breed.shell.Dithered(std::clamp(0.98 - away * 0.72, 0.25, 0.75), x, y, 0.25)
                   : breed.shell[2];
    });
    const double pitch = breed.weapon == Weapon::kHorn ? 8 : 9;
    // Places a seam every `pitch` pixels and stops 6 short of the back. The orange beetle gets
    // two, at -4 and 4; the long one gets five, from -16 to 20.
    for (double x = 2 - breed.length + pitch; x < breed.length - 6; x += pitch) {
        // The plate is wider and taller than the strip it stands for; just its rim is painted,
        // clipped to the dome, so the rest of the ellipse leaves no mark.
        const Mask plate = Ellipse(base + Point{x - 5, 0}, 11, stance.height + 3);
        const int seam = breed.weapon == Weapon::kHorn ? 1 : 3;
        canvas.Fill(plate.Rim(seam, 0) & dome, seam > 1 ? kChitin[1] : breed.shell[0]);
        canvas.Fill(plate.Rim(1, 0).Moved(1, 0) & dome.Shrunk(), breed.shell[1]);
    }
    const Mask gleam = dome.Shrunk(2).Rim(-1, -2) & Disc(base + Point{-5, -stance.height}, 7);
    canvas.Fill(gleam, breed.shell[4]);
    // The skirt goes on after the plates and covers the flat cut where the dome ends.
    Cel(canvas, Line(Placed({{4 - breed.length, 1}, {breed.length - 1, 1}}, base), 4), kSteel, 1);
    for (double x = 9 - breed.length; x < breed.length; x += 5)
        canvas.Fill(Dot(base + Point{x, 0.5}), kSteel[0]);
}

// A horn or a pincer, tapering along its spine to a point.
void DrawProng(Canvas& canvas, const Points& spine, double girth) {
    // Runs from `girth` at the root to 0.5 at the tip: four joints with a girth of 2.4 get 2.4,
    // 1.77, 1.13 and 0.5. Neighbouring limbs share the radius at their joint, so the outline has
    // no steps. The 1.0 keeps the division from being done in whole numbers.
    const auto radius = [&](std::size_t joint) {
        return std::lerp(girth, 0.5, joint / (spine.size() - 1.0));
    };
    Mask prong;
    for (std::size_t i = 1; i < spine.size(); ++i)
        prong = prong | Limb(spine[i - 1], radius(i - 1), spine[i], radius(i));
    Cel(canvas, prong, kBone, 1);
}

void DrawHead(Canvas& canvas, const Breed& breed, const Stance& stance) {
    const Point head = stance.waist + Point{-10, -5 + stance.nod};
    // The upper pincer rises and the lower one drops by this amount, so the tips are 3 + 2 * gape
    // apart: 1 pixel at a nod of -1, 5 at a nod of 1.
    const double gape = stance.nod;
    if (breed.weapon == Weapon::kPincers) {
        DrawProng(canvas, Placed({{-4, -3}, {-8, -7 - gape}, {-11.5, -6 - gape}, {-13, -2 - gape}}, head),
                  2.4);
    } else {
        DrawProng(canvas, Placed({{-10, -11}, {-7, -13}, {-5, -16}}, head), 1.8);
        DrawProng(canvas, Placed({{-4, 0}, {-9, -4}, {-11, -10}, {-11, -15}, {-9.5, -20}}, head), 3.6);
    }
    // Painted between the two pincers: the upper one disappears behind the head and the lower one
    // crosses in front. Both horns are already down, so the head hides their roots.
    Cel(canvas, Ellipse(head, 7.5, 6.5), kChitin);
    if (breed.weapon == Weapon::kPincers)
        DrawProng(canvas, Placed({{-3, 4}, {-8, 6 + gape}, {-11.5, 5 + gape}, {-13, 1 + gape}}, head), 2.4);
    else
        Stick(canvas, Grid({"w..w...k", "wkkwkkk.", ".kkkk..."}, {{'k', kInk}, {'w', kWhite}}),
              head + Point{-6, 2});
    // `kEyes` is indexed by the mood's number, so its drawings must stay in the order of `Mood`.
    Stick(canvas,
          Grid(kEyes[static_cast<int>(stance.mood)],
               {{'k', kInk}, {'w', kWhite}, {'s', kSteel[2]}, {'r', kRed[2]}}),
          head + Point{-5, -5});
}

void DrawBody(Canvas& canvas, const Breed& breed, const Stance& stance) {
    Cel(canvas, Ellipse(stance.waist + Point{breed.length - 9, -2}, breed.length + 1, 4.5),
        InShadow(kChitin));
    DrawCases(canvas, breed, stance);
    // The plate's corners are fractions of the stance's height, so it sinks together with the wing
    // cases: at a height of 23 its top is 19.3 pixels above the waist, at 10 it is 8.4.
    const double top = -stance.height * 0.84;
    const Mask shoulder = Blob(Placed({{-13, top * 0.6},
                                       {-13, top * 0.6},
                                       {-8, top},
                                       {0, top * 0.92},
                                       {3, top * 0.45},
                                       {1, 0},
                                       {1, 0},
                                       {-7, -1}},
                                      stance.waist));
    Cel(canvas, shoulder, breed.shell, 2);
    canvas.Fill(shoulder.Shrunk().Rim(-1, -1) & Disc(stance.waist + Point{-9, top}, 5), breed.shell[4]);
    DrawRivets(canvas, Placed({{-2, top * 0.8}, {0, top * 0.53}, {-0.5, top * 0.26}}, stance.waist),
               breed.shell);
    DrawHead(canvas, breed, stance);
}

Canvas Standing(const Breed& breed, const Stance& stance, double ground, int step, int width) {
    Canvas canvas(width, 50);
    DrawLegs(canvas, breed, stance.waist, ground, step, false);
    DrawBody(canvas, breed, stance);
    // The near legs are rooted 2 pixels lower but stand on the same ground row, and they go over
    // the body.
    DrawLegs(canvas, breed, stance.waist + Point{0, 2}, ground, step, true);
    return canvas;
}

constexpr int kFrame = 50, kGround = 49;
constexpr Point kWaist{25, 38};

Canvas Stomped(const Breed& breed) {
    Canvas canvas(kFrame, kFrame);
    // Two legs stick out behind from one root: x = 44 puts a foot at (45, 39), up in the air, and
    // x = 47 puts one at (48, 48).
    for (const double x : {44.0, 47.0}) DrawLeg(canvas, {36, 46}, {x + 1, x * 3 - 93}, 2, kChitin);
    DrawBody(canvas, breed, {{24, 46}, 10, 2, Mood::kOut});
    canvas.Fill(Line({{33, 33}, {31, 36}, {35, 38}, {32, 41}}), kInk);
    return Grounded(canvas, kGround);
}

Canvas Marching(const Breed& breed) {
    return Strip(kWalkFrames + 1, [&](int step) {
        // The frame after the last walk step is the stomped beetle. It returns early because
        // `Grounded` has outlined it already.
        if (step == kWalkFrames) return Stomped(breed).Mirrored();
        // The body dips on the middle step of three and the head goes from -1 to 1, so both repeat
        // twice in a round of six, once for each tripod.
        const Stance stance{kWaist + Point{0, step % 3 == 1 ? 1.0 : 0.0}, 23, step % 3 - 1.0};
        return Outlined(Standing(breed, stance, kGround, step, kFrame)).Mirrored();
    });
}

// A shot turns it over, and there it stays.
Canvas Overturned(const Breed& breed) {
    return Strip(3, [&](int frame) {
        const Stance stance{kWaist + Point{0, -4}, 19, 1, frame < 2 ? Mood::kStruck : Mood::kOut};
        const Canvas figure = Standing(breed, stance, 46, frame * 2, kFrame);
        // The hit frame leaves before the rotation and gets its outline from `Flashed`.
        if (frame == 0) return Flashed(figure, {12, 36}).Mirrored();
        // Turns about the middle of the 50 pixel frame: a quarter turn in frame 1, and in frame 2
        // a half turn that leaves the legs up. The last frame is then sunk 4 rows into the ground.
        const Canvas turned = figure.Rotated(frame * 90, {25, 25});
        return (frame == 1 ? Outlined(turned) : Grounded(turned, kGround, 4)).Mirrored();
    });
}

void DrawWing(Canvas& canvas, Point root, double degrees, const Ramp& ramp) {
    Cel(canvas, Blob(Placed({{0, 0}, {9, -4.5}, {20, -5}, {24, -1}, {18, 3.5}, {8, 3}}, root, degrees)), ramp,
        1);
    for (const Point tip : Placed({{20, -2}, {16, 1.5}}, root, degrees))
        canvas.Fill(Line({root, tip}), ramp[1]);
}

Canvas Flying(const Breed& breed, int width) {
    return Strip(2, [&](int beat) {
        const Stance stance{{26, 37.0 + beat}, 15, 0};
        const Point root = stance.waist + Point{1, -14};
        Canvas canvas(width, kFrame);
        // The far wing is turned 30 to 38 degrees farther than the near one, so both can be seen.
        // The beetle goes between them, and its legs hold still because the step stays 0.
        DrawWing(canvas, root, beat ? -42 : -100, InShadow(kWing));
        Stick(canvas, Standing(breed, stance, 48, 0, width), {}, kInk);
        DrawWing(canvas, root, beat ? -12 : -62, kWing);
        return Outlined(canvas).Mirrored();
    });
}

// The long beetle keeps to the ground: its legs change over in tripods, and it dips its head at each step.
Canvas Walking(const Breed& breed, int width) {
    return Strip(2, [&](int stride) {
        const Stance stance{kWaist + Point{1, 1.0 * stride}, 19, stride - 1.0};
        // A stride of 3 steps is half a round, so two frames are enough to swap the tripods.
        return Outlined(Standing(breed, stance, kGround, 3 * stride, width)).Mirrored();
    });
}

}  // namespace

void AddBeetles(Gallery& gallery) {
    gallery.push_back({"koopaorange.png", [] { return Marching(kOrange); }});
    gallery.push_back({"koopayellow.png", [] { return Marching(kYellow); }});
    gallery.push_back({"koopadeadorange.png", [] { return Overturned(kOrange); }});
    gallery.push_back({"koopadeadyellow.png", [] { return Overturned(kYellow); }});
    // With the wing lowered its tip reaches about column 50, so this frame is wider than the 50 of
    // the walkers.
    gallery.push_back({"koopawings.png", [] { return Flying(kScarlet, 55); }});
    // The long beetle's wing cases end at column 26 + 21 + 27 = 74, hence a frame of 77.
    gallery.push_back({"koopa.png", [] { return Walking(kLong, 77); }});
}

}  // namespace art::foes
