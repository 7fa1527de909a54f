#include "foes/bestiary.h"
#include "foes/biped.h"

namespace art::foes {
namespace {

// Cold coats, to stand out against the sundown.
const Ramp kSlate{0x161c3c, 0x2c4270, 0x44709c, 0x74a8c4, 0xc0e4ec};
const Ramp kFrost{0x28244c, 0x62649c, 0xa4b0d4, 0xe0ecf8, 0xffffff};
const Ramp kTan{0x4a2428, 0xa05c48, 0xd8946c, 0xf8c898, 0xffecc8};
const Ramp kBlueHide{0x161434, 0x2c3468, 0x48589c, 0x7088c8, 0xa8c0e8};
const Ramp kWood{0x2c1418, 0x583024, 0x8a5230, 0xb87c44, 0xe0b070};

// clang-format off
const std::vector<std::string_view> kFaces[] = {{
    "..333....33332..",
    ".344433.3444322.",
    ".kk33333332kkk2.",
    ".0kkk2332kkkk01.",
    "..wykk11kkyww01.",
    "..wkw0210kwww11.",
    "..1123332111121.",
    ".33k03k03222221.",
    "3444332333322211",
    "34333333322220211",
    ".w222222w22kk2211",
    ".wkkkkkkwkkk2211",
    "3wwkmrrkwwk22211",
    "3333333333222211",
    ".22333322222111.",
    "..111111111111..",
}, {
    "..kkk....kkkk2..",
    ".3www33.3wwww22.",
    ".wwwww33wwwwww2.",
    ".wwkww32wwkwww1.",
    "..www2212wwww11.",
    "..1112211111111.",
    "..1123332111121.",
    ".33k03k03222221.",
    "3444332333322211",
    "33kkkkkkkk222211",
    "3kwwmmmmwwk22211",
    "3kmmmmmmmmk22211",
    "3kmmrrrrmmk22211",
    "33kwrrrrwk222211",
    ".22kkkkkk222111.",
    "..111111111111..",
}, {
    "..333....33332..",
    ".344433.3444322.",
    ".3k3k3333k22k22.",
    ".33k333322kk221.",
    "..k2k22222kk221.",
    "..2222222k22k11.",
    "..1123332111121.",
    ".33k03k03222221.",
    "3444332333322211",
    "3433333332222211",
    ".3kk33kkk22k2211",
    ".k33kkrrrkk22211",
    "33333krrmk222211",
    "33333krrmk222211",
    ".22333kkk222111.",
    "..111111111111..",
}};
const std::vector<std::string_view> kSkullHelm = {
    ".3.........................3..",
    "43.........................32.",
    "42.........................321",
    "432.........33332.........3321",
    ".432.....3344443322.....33321.",
    ".343322.344443333222.3333221..",
    "..2333203443333032220332211...",
    "....111033333303222201111.....",
    ".......3kk333kkk22211.........",
    "......33kk333kkkk2211.........",
    ".....3333333222222111.........",
    "....3303332222111111..........",
    "....322222111.................",
    "....3.3.2.....................",
};
// clang-format on

// A brother's colours and bulk; the small one's is 1.
struct Ape {
    Ramp fur, hide;
    double bulk;
};

Legend Inks(const Ramp& ramp) {
    return {{'0', ramp[0]}, {'1', ramp[1]}, {'2', ramp[2]},  {'3', ramp[3]}, {'4', ramp[4]},
            {'k', kInk},    {'w', kWhite},  {'y', kGold[3]}, {'r', kRed[3]}, {'m', kRed[1]}};
}

// A limb whose hair hangs down and back in pointed locks.
Mask Shaggy(Point from, double from_radius, Point to, double to_radius) {
    Mask shape = Limb(from, from_radius, to, to_radius);
    for (const double share : {0.0, 0.5, 1.0}) {
        const double radius = from_radius + (to_radius - from_radius) * share;
        for (double turn = -50; turn < 150; turn += 260 / radius) {
            const Point root = from + (to - from) * share + Point{radius - 1.5, 0}.Rotated(turn);
            const Point tip = root + Point{3, 0}.Rotated(turn) + Point{1.2, 1.8};
            shape = shape | Limb(root, 1.8, tip, 0.3);
        }
    }
    return shape;
}

// Paints fur: the bands of light, then partings that travel with the point `anchor`.
void Coat(Canvas& canvas, const Mask& shape, const Ramp& fur, Point anchor, int depth) {
    Cel(canvas, shape, fur, depth);
    const Mask inner = shape.Shrunk();
    for (int row = -4; row <= 4; ++row)
        for (int column = -4; column <= 4; ++column) {
            const Point at = anchor + Point{column * 6.0 + row % 2 * 3, row * 5.0 + column % 2};
            const Mask lock = Dot(at) | Dot(at).Moved(0, 1) | Dot(at).Moved(1, 2);
            canvas.Paint(lock & inner, [&](int x, int y) { return canvas.Get(x, y) == fur[3] ? fur[2] : fur[1]; });
        }
}

void DrawLeg(Canvas& canvas, const Ape& ape, Point hip, Foot foot) {
    const double k = ape.bulk;
    const Point ankle = foot.at + Point{1.5, -5 * k}.Rotated(foot.tilt), knee = Joint(hip, ankle, 2 * k);
    const auto on_foot = [&](double x, double y) { return foot.at + Point{x * k, y * k}.Rotated(foot.tilt); };
    Cel(canvas, Limb(on_foot(-5, -2), 2.2 * k, on_foot(2, -2), 2.2 * k), ape.hide, 1);
    for (const double toe : {-5.0, -3.0}) canvas.Fill(Line({on_foot(toe, -1.6), on_foot(toe, 0)}), ape.hide[0]);
    Coat(canvas, Limb(hip, 4 * k, knee, 3.3 * k) | Shaggy(knee, 3.3 * k, ankle + Point{0, -1}, 2.4 * k), ape.fur, knee, 1);
}

void DrawArm(Canvas& canvas, const Ape& ape, Point shoulder, Point hand) {
    const double k = ape.bulk;
    const Point elbow = Joint(shoulder, hand, -2.5 * k), wrist = hand + (elbow - hand) * 0.45;
    Cel(canvas, Ellipse(hand, 3.8 * k, 3.3 * k), ape.hide, 1);
    for (const double finger : {-1.5, 0.7})
        canvas.Fill(Line(Placed({{finger * k, 0.8 * k}, {finger * k, 3 * k}}, hand)), ape.hide[0]);
    Coat(canvas, Limb(shoulder, 4.2 * k, elbow, 3 * k) | Shaggy(elbow, 3 * k, wrist, 3.1 * k), ape.fur, elbow, 2);
}

// Everything behind the head: the far limbs, the humped back and the near leg.
void DrawBody(Canvas& canvas, const Ape& ape, const Pose& pose) {
    const double k = ape.bulk;
    const Ape shaded{InShadow(ape.fur), InShadow(ape.hide), k};
    DrawArm(canvas, shaded, pose.neck + Point{-2, 2} * k, pose.far_hand);
    DrawLeg(canvas, shaded, pose.hip + Point{-2 * k, 0}, pose.far_foot);
    DrawLeg(canvas, ape, pose.hip + Point{k, 0}, pose.near_foot);
    const Mask torso = Shaggy(pose.neck + Point{4, -1} * k, 9.5 * k, pose.hip + Point{0, -4 * k}, 6.5 * k);
    Coat(canvas, torso, ape.fur, pose.hip, 3);
    Cel(canvas, torso & Ellipse((pose.neck + pose.hip) * 0.5 + Point{-5, 1} * k, 4.5 * k, 6 * k, -20), ape.hide);
}

void DrawHead(Canvas& canvas, const Ape& ape, const Pose& pose) {
    const Point middle = pose.neck + Point{-4, -8};
    Mask mane = Shaggy(middle + Point{1, -2}, 7.5, middle + Point{1, 1}, 8);
    for (const Point tip : {Point{0, -14}, {6, -13.5}, {11, -9.5}})
        mane = mane | Limb(middle + Point{tip.x * 0.5 - 2, -6}, 3.5, middle + tip + Point{pose.lag / 2, pose.lag}, 0.4);
    Coat(canvas, mane, ape.fur, middle, 2);
    Stick(canvas, Grid(kFaces[static_cast<int>(pose.mood)], Inks(ape.hide)), middle + Point{-10, -5}, ape.fur[0]);
}

// The small brother fancies himself a bandit.
void DrawBandit(Canvas& canvas, const Pose& pose) {
    const Ape ape{kSlate, kTan, 1};
    DrawBody(canvas, ape, pose);
    DrawArm(canvas, ape, pose.neck + Point{7, 2}, pose.near_hand);
    Cel(canvas, Polygon(Placed({{6, -6}, {13, -12 + pose.lag}, {17, -10 + pose.lag * 2}, {12, -7}, {17, -4 + pose.lag}, {11, -3}}, pose.neck)), kRed, 1);
    Cel(canvas, Polygon(Placed({{-11, 1}, {6, -7}, {8, -4}, {3, 4}, {-6, 10}}, pose.neck)), kRed, 1);
    for (const Point spot : Placed({{-6, 6}, {-2, 5}, {2, 2}}, pose.neck)) canvas.Fill(Dot(spot), kBone[3]);
    DrawHead(canvas, ape, pose);
}

// The big one wears a steer's skull and drags a club.
void DrawChief(Canvas& canvas, const Pose& pose) {
    const Ape ape{kFrost, kBlueHide, 1.5};
    DrawBody(canvas, ape, pose);
    const Point grip = pose.near_hand;
    const double droop = pose.lag * 4 - 14;
    const Points club = Placed({{6, 0}, {-16, 0}}, grip, -droop);
    for (const Point spike : {Point{-2, -7}, {3, -6}, {-7, -1}, {0, 6.5}})
        Cel(canvas, Limb(club[1], 2.8, club[1] + spike, 0.4), kBone, 1);
    Cel(canvas, Limb(club[0], 1.6, club[1], 4.2), kWood);
    DrawArm(canvas, ape, pose.neck + Point{11, 0}, grip);
    Pose head = pose;
    head.neck = pose.neck + Point{-4, 1};
    DrawHead(canvas, {kFrost, {kBlueHide[0], kBlueHide[2], kBlueHide[3], kBlueHide[4], 0xd8e8ff}, 1}, head);
    Stick(canvas, Grid(kSkullHelm, Inks(kBone)), head.neck + Point{-18, -25}, kBone[0]);
}

constexpr Biped kBandit{50, 48, {28, 37}, {-6, -13}, {-8, 14}, {7, 16}, 7, 5, DrawBandit};
constexpr Biped kChief{70, 68, {40, 52}, {-9, -22}, {-13, 22}, {13, 22}, 9, 5, DrawChief};

}  // namespace

void AddApes(Gallery& gallery) {
    gallery.push_back({"sas.png", [] { return WalkSheet(kBandit); }});
    gallery.push_back({"sasdead.png", [] { return ShotSheet(kBandit); }});
    gallery.push_back({"sas2.png", [] { return WalkSheet(kChief); }});
    gallery.push_back({"sas2dead.png", [] { return ShotSheet(kChief); }});
}

}  // namespace art::foes
