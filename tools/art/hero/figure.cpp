#include "hero/figure.h"

#include <cmath>

#include "cast.h"
#include "hero/paint.h"
#include "kit/passes.h"
#include "sneakers/sneakers.h"

namespace art::hero {
namespace {

using orvik::kCream;
using orvik::kCrimson;
using orvik::kJoggers;
using orvik::kSkin;

constexpr double kLegBone = 9.6, kUpperArm = 7, kForearm = 6;
// From the hips to the collar, and from the collar to each shoulder.
constexpr int kBack = 13;
constexpr Point kNearShoulder{-2.5, 4.5}, kFarShoulder{2, 4.5};
constexpr Point kBlasterGrip{3, 5}, kBlasterMuzzle{14, 3};
// A pale edge on each leg keeps the dark joggers in sight at night.
constexpr Color kJoggersSheen[] = {0xb0bce8, 0x8490c0};
// The far sneaker is dimmed only a little, since he is wearing it to be seen.
constexpr Color kShadeBlue{0x30249c};
constexpr double kFarShade = 0.12;

// The far limbs lie in the body's shadow, a tone darker than the near ones.
enum Side { kNear = 0, kFar = 1 };

Legend Materials(Side side) {
    return {{'0', kCrimson[0]}, {'1', kCrimson[1]}, {'2', kCrimson[2]},     {'3', kCrimson[3]},
            {'x', kCream[0]},   {'y', kCream[1]},   {'z', kCream[2]},       {'Z', kCream[3]},
            {'b', kSkin[1]},    {'c', kSkin[2]},    {'d', kSkin[3 - side]}, {'j', kJoggers[1]},
            {'J', kJoggers[2]}, {'g', kBrass[1]},   {'G', kBrass[2]},       {'H', kBrass[3]},
            {'s', kSteel[1]},   {'S', kSteel[2]},   {'T', kSteel[3]},       {'p', kPlasma[2]},
            {'P', kPlasma[4]},  {'k', kInk}};
}

// clang-format off
const std::vector<std::string_view> kJacket{"..33222211..",
                                            ".332222Z221.",
                                            "3322222z2221",
                                            "3222222z2221",
                                            "3222222z2221",
                                            "3222222z2211",
                                            ".322221y221.",
                                            ".221221y211.",
                                            ".212111y111.",
                                            ".zzzzyyxyyx.",
                                            ".JJJjjjjjj.."};
constexpr Point kJacketHip{6, 11};

// The collar stands up round his neck.
const std::vector<std::string_view> kCollar{"ZZ.........",
                                            "zZZ......y.",
                                            "3yzZZZz.zy.",
                                            "3321yzzZy1."};
constexpr Point kCollarMiddle{5, 2};
// The columns of the collar that pass in front of his jaw.
constexpr int kCollarNearWidth = 5;

const std::vector<std::string_view> kHands[] = {{".ddc.",
                                                 "ddccc",
                                                 "dcccb",
                                                 ".cbb."},
                                                {"..d...",
                                                 ".dc.dd",
                                                 "ddcccc",
                                                 "dccccb",
                                                 ".ccbb."},
                                                {"..HH.......TT.",
                                                 ".HHHHHHHTkTSSp",
                                                 "HGGpPPpGSpSSsP",
                                                 "gGGppppGSpSSsP",
                                                 ".gdddgggsksssp",
                                                 ".dddcb.....ss.",
                                                 "..cbb........."}};
// clang-format on

Point Bone(double degrees, double length) {
    return Point{0, length}.Rotated(-degrees);
}

Point Collar(const Pose& pose) {
    return pose.hip + Point{static_cast<double>(pose.lean), -kBack};
}

// The middle of the hand at the end of an arm.
Point Palm(Point shoulder, const Arm& arm) {
    return shoulder + Bone(arm.upper, kUpperArm) + Bone(arm.fore, kForearm + 2.5);
}

// The knee bends forward, as far as it must for both bones to fit between hip and ankle.
Point Knee(Point hip, Point ankle) {
    const Point half = (ankle - hip) * 0.5;
    const double reach = half.Length();
    const double bend = std::sqrt(std::max(kLegBone * kLegBone - reach * reach, 0.0));
    return hip + half + half.Rotated(-90) * (bend / reach);
}

// Cloth: one tone, lit along the upper left edge and shaded along the lower right.
void Cloth(Canvas& canvas, const Mask& shape, Color shadow, Color tone, Color light) {
    canvas.Fill(shape, tone);
    canvas.Fill(shape.Rim(1, 1), shadow);
    canvas.Fill((shape.Rim(0, -1) | shape.Rim(-1, 0)) - shape.Rim(0, 1), light);
}

// How far a sneaker reaches below its ankle.
double SoleDrop(const Canvas& sneaker) {
    return sneaker.Silhouette().Trimmed().Bottom() - kWornAnkle.y;
}

void DrawLeg(Canvas& canvas, const Pose& pose, const Leg& leg, Side side, int pair) {
    Canvas sneaker = WornSneaker(pair, leg.toe_down);
    if (side == kFar) Tint(sneaker, sneaker.Silhouette().Shrunk(), kShadeBlue, kFarShade);
    const Point hip = pose.hip + Point{side == kNear ? -1.0 : 1.0, 0};
    const Point ankle{leg.ankle.x, std::min(leg.ankle.y, pose.floor - SoleDrop(sneaker))};
    const Point knee = Knee(hip, ankle);
    const Mask trouser = Deburred(Limb(hip, 3.3, knee, 2.8) | Limb(knee, 2.8, ankle, 2));
    canvas.Fill(trouser.Grown(), kInk);
    Cloth(canvas, trouser, kJoggers[2 - side], kJoggers[3 - side], kJoggersSheen[side]);
    Pin(canvas, sneaker, kWornAnkle, ankle);
}

void DrawArm(Canvas& canvas, Point shoulder, const Arm& arm, Side side) {
    const Point elbow = shoulder + Bone(arm.upper, kUpperArm), wrist = elbow + Bone(arm.fore, kForearm);
    const Mask sleeve = Deburred(Limb(shoulder, 2.6, elbow, 2.4) | Limb(elbow, 2.4, wrist, 2));
    // The line fades where the sleeve is sewn to the jacket.
    const Mask seam = Disc(shoulder, 4) & canvas.Silhouette().Shrunk();
    canvas.Fill(sleeve.Grown() - seam, kInk);
    canvas.Fill(sleeve.Grown() & seam, kCrimson[0]);

    Canvas hand = Grid(kHands[static_cast<int>(arm.hand)], Materials(side));
    const Point palm = Palm(shoulder, arm);
    if (arm.hand != Hand::kBlaster && arm.fore < 0) hand = hand.Mirrored();
    const Point grip =
        arm.hand == Hand::kBlaster ? kBlasterGrip : Point{hand.Width() / 2.0, hand.Height() / 2.0};
    PinOutlined(canvas, hand, grip, palm);

    const Mask cut = sleeve - Disc(palm, 2.2);
    Cloth(canvas, cut, kCrimson[1 - side], kCrimson[2 - side], kCrimson[3 - side]);
    if (side == kNear) canvas.Fill(Line({shoulder, elbow, elbow + Bone(arm.fore, 2)}) & cut, kCream[2]);
    canvas.Fill(cut & Disc(palm, 4), kCream[2 - side]);
}

// The jacket leans by sliding its rows, which keeps every hand-set pixel.
void DrawJacket(Canvas& canvas, const Pose& pose) {
    const Canvas upright = Grid(kJacket, Materials(kNear));
    Canvas leaning(kFrame, kFrame);
    for (int row = 0; row < upright.Height(); ++row) {
        const double slide = pose.lean * std::min(1.0, (kJacketHip.y - row - 1) / (kJacketHip.y - 1));
        Pin(leaning, upright.Cropped(0, row, upright.Width(), 1), kJacketHip,
            pose.hip + Point{slide, 1.0 * row});
    }
    const Mask shape = leaning.Silhouette();
    canvas.Fill(shape.Grown() - (Box(0, pose.hip.y - 1, kFrame, kFrame) & canvas.Silhouette()), kInk);
    canvas.Draw(leaning, 0, 0);
}

// Everything above the hips, with the legs between the far arm and the rest.
Canvas Assemble(const Pose& pose, const Canvas& legs) {
    Canvas canvas(kFrame, kFrame);
    const Point collar = Collar(pose);
    DrawArm(canvas, collar + kFarShoulder, pose.far_arm, kFar);
    canvas.Draw(legs, 0, 0);
    const Canvas neckband = Grid(kCollar, Materials(kNear));
    PinOutlined(canvas, neckband, kCollarMiddle, collar);
    DrawJacket(canvas, pose);
    Pin(canvas, neckband, kCollarMiddle, collar);
    PinOutlined(canvas, Head(pose.face), kNape, collar + pose.nod + Point{1, -2});
    DrawArm(canvas, collar + kNearShoulder, pose.near_arm, kNear);
    Pin(canvas, neckband.Cropped(0, 0, kCollarNearWidth, 3), kCollarMiddle, collar);
    return canvas;
}

}  // namespace

Canvas Figure(const Pose& pose, int pair) {
    Canvas legs(kFrame, kFrame);
    DrawLeg(legs, pose, pose.far_leg, kFar, pair);
    DrawLeg(legs, pose, pose.near_leg, kNear, pair);
    return Assemble(pose, legs);
}

Canvas Bust(const Pose& pose) {
    return Assemble(pose, Canvas(0, 0));
}

Point Muzzle(const Pose& pose) {
    const Point palm = Palm(Collar(pose) + kFarShoulder, pose.far_arm);
    return Point{std::round(palm.x), std::round(palm.y)} + kBlasterMuzzle - kBlasterGrip;
}

}  // namespace art::hero
