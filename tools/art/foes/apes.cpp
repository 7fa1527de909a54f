/*
 * Draws two apes from one set of parts. An Ape gives fur, hide and bulk, and the painters of legs,
 * arms and body multiply their own measurements by that bulk, while the neck, hip, hands and feet
 * come from the Pose. DrawBandit and DrawChief fix the order, with body and costume before the
 * near arm and the head, so later pieces cover the joins of earlier ones. Each is stored in a
 * Biped from which both its walk sheet and its shot sheet are made.
 */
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
// Its 14 rows reach from 25 to 12 above the neck and the face starts at 13 above, so the helm
// covers just the top two rows of the face.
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

// Digits take the given ramp, so one grid serves for hide of either colour, and the helm can use
// the same key in bone; the letters keep their colours. The ramp needs five tones.
Legend Inks(const Ramp& ramp) {
    return {{'0', ramp[0]}, {'1', ramp[1]}, {'2', ramp[2]},  {'3', ramp[3]}, {'4', ramp[4]},
            {'k', kInk},    {'w', kWhite},  {'y', kGold[3]}, {'r', kRed[3]}, {'m', kRed[1]}};
}

// A mass whose hair hangs down and back in pointed locks.
Mask Shaggy(Point centre, double radius) {
    Mask shape = Disc(centre, radius);
    // The step shrinks as the radius grows, which keeps the locks about 4 pixels apart along the
    // rim. A radius of 8 gives steps of 30 degrees and six locks, from -50 to 100.
    for (double turn = -50; turn < 110; turn += 240 / radius) {
        const Point root = centre + Point{radius - 1.5, 0}.Rotated(turn);
        shape = shape | Limb(root, 1.8, root + Point{2.8, 0}.Rotated(turn) + Point{1.2, 1.2}, 0.3);
    }
    return shape;
}

// Paints fur: the bands of light, then partings that travel with the point `anchor`.
void Coat(Canvas& canvas, const Mask& shape, const Ramp& fur, Point anchor, int depth) {
    // Has to come first: the partings below read back the tones laid here.
    Cel(canvas, shape, fur, depth);
    const Mask inner = shape.Shrunk();
    for (int row = -4; row <= 4; ++row)
        for (int column = -4; column <= 4; ++column) {
            // A 9 by 9 lattice around the anchor with alternate rows shifted by half a step,
            // reaching 27 pixels sideways and 21 up or down. Fur further off gets no partings.
            // Callers pass a point of the body such as a knee or elbow, so the pattern moves with
            // the limb instead of sliding under it.
            const Point at = anchor + Point{column * 6.0 + row % 2 * 3, row * 5.0 + column % 2};
            const Mask lock = Dot(at) | Dot(at).Moved(0, 1) | Dot(at).Moved(1, 2);
            // On fur[3] a parting is one step darker; elsewhere it is fur[1], so it disappears in
            // fur already that dark. The outermost pixels are spared, which keeps the edge whole.
            canvas.Paint(lock & inner,
                         [&](int x, int y) { return canvas.Get(x, y) == fur[3] ? fur[2] : fur[1]; });
        }
}

void DrawLeg(Canvas& canvas, const Ape& ape, Point hip, Foot foot) {
    const double k = ape.bulk;
    const Point ankle = foot.at + Point{1.5, -5 * k}.Rotated(foot.tilt), knee = Joint(hip, ankle, 2 * k);
    const auto on_foot = [&](double x, double y) { return foot.at + Point{x * k, y * k}.Rotated(foot.tilt); };
    const Point cuff = Joint(knee, ankle, 0);
    Coat(canvas, Limb(hip, 3.8 * k, knee, 3 * k) | Shaggy(cuff, 2.7 * k) | Limb(cuff, 2.6 * k, ankle, 2 * k),
         ape.fur, knee, 1);
    Cel(canvas, Limb(on_foot(-4.5, -2), 2.2 * k, on_foot(2, -1.7), 1.8 * k), ape.hide, 1);
    for (const double toe : {-4.5, -2.5})
        canvas.Fill(Line({on_foot(toe, -1.6), on_foot(toe, 0)}), ape.hide[0]);
}

void DrawArm(Canvas& canvas, const Ape& ape, Point shoulder, Point hand) {
    const double k = ape.bulk;
    const Point elbow = Joint(shoulder, hand, -4 * k);
    Coat(canvas,
         Limb(shoulder, 4 * k, elbow, 2.8 * k) | Shaggy(elbow, 2.8 * k) | Limb(elbow, 2.8 * k, hand, 2.8 * k),
         ape.fur, elbow, 2);
    Cel(canvas, Ellipse(hand, 3.6 * k, 3.1 * k), ape.hide, 1);
    for (const double finger : {-0.8, 1.2})
        canvas.Fill(Line(Placed({{-3.2 * k, finger * k}, {-k, finger * k}}, hand)), ape.hide[0]);
}

// Everything behind the head: the far limbs, the humped back and the near leg.
void DrawBody(Canvas& canvas, const Ape& ape, const Pose& pose) {
    const double k = ape.bulk;
    const Ape shaded{InShadow(ape.fur), InShadow(ape.hide), k};
    DrawArm(canvas, shaded, pose.neck + Point{-3, 2} * k, pose.far_hand);
    DrawLeg(canvas, shaded, pose.hip + Point{-k, 0}, pose.far_foot);
    DrawLeg(canvas, ape, pose.hip + Point{k, 0}, pose.near_foot);
    const Point hump = pose.neck + Point{3, 0} * k, belly = pose.hip + Point{0, -4 * k};
    const Mask torso = Shaggy(hump, 8.5 * k) | Limb(hump, 8.5 * k, belly, 6 * k) | Shaggy(belly, 5.5 * k);
    Coat(canvas, torso, ape.fur, pose.hip, 3);
    Cel(canvas, torso & Ellipse(Joint(hump, belly, 5 * k), 4.5 * k, 6 * k, -20), ape.hide);
}

void DrawHead(Canvas& canvas, const Ape& ape, const Pose& pose) {
    const Point middle = pose.neck + Point{-4, -8};
    // Not scaled by bulk, because the face is a grid of fixed size and the mane has to fit round
    // it.
    Mask mane = Shaggy(middle + Point{1, -2}, 7.5) | Shaggy(middle + Point{1, 1}, 8);
    // Three locks make a crest: their roots stay and only the tips follow the lag.
    for (const Point tip : {Point{0, -12.5}, {6, -12.5}, {11, -9.5}})
        mane = mane | Limb(middle + Point{tip.x * 0.5 - 2, -6}, 3.5,
                           middle + tip + Point{pose.lag / 2, pose.lag}, 0.4);
    Coat(canvas, mane, ape.fur, middle, 2);
    Stick(canvas, Grid(kFaces[static_cast<int>(pose.mood)], Inks(ape.hide)), middle + Point{-10, -5},
          ape.fur[0]);
}

// The small brother fancies himself a bandit.
void DrawBandit(Canvas& canvas, const Pose& pose) {
    const Ape ape{kSlate, kTan, 1};
    DrawBody(canvas, ape, pose);
    const Point knot = pose.neck + Point{6, -5};
    // A tail is a kite: knot, end, and a point 2.5 to either side of the middle. One takes twice
    // the lag and the other the plain lag, so they flutter apart.
    for (const Point end : {Point{11, -5 + pose.lag * 2}, {6, -9 + pose.lag}})
        Cel(canvas, Polygon({knot, Joint(knot, knot + end, 2.5), knot + end, Joint(knot, knot + end, -2.5)}),
            kRed, 1);
    Cel(canvas, Polygon(Placed({{-11, 1}, {6, -7}, {8, -4}, {3, 4}, {-6, 9}}, pose.neck)), kRed, 1);
    DrawArm(canvas, ape, pose.neck + Point{8, 2}, pose.near_hand);
    for (const Point spot : Placed({{-6, 6}, {-2, 4}}, pose.neck)) canvas.Fill(Dot(spot), kBone[3]);
    DrawHead(canvas, ape, pose);
}

void DrawClub(Canvas& canvas, Point grip, Point butt) {
    // Spikes first, so the shaft covers their roots.
    for (const Point spike : {Point{-6, -7}, {3, -8.5}, {9, -1}, {6, 7}})
        Cel(canvas, Limb(butt, 3.2, butt + spike, 0.4), kBone, 1);
    Cel(canvas, Limb(grip, 1.8, butt, 5.6), kWood);
    canvas.Fill(Line({Joint(grip, butt, 0), butt + Point{-2, 2}}) | Disc(butt + Point{1, -1}, 1.3), kWood[1]);
}

// The big one wears a steer's skull and a hide kilt, and has a club slung on his back until he is hit.
void DrawChief(Canvas& canvas, const Pose& pose) {
    const Ape ape{kFrost, kBlueHide, 1.5};
    // Drawn before the body, which hides the grip; the butt swings with the lag.
    if (pose.mood == Mood::kFierce)
        DrawClub(canvas, pose.hip + Point{-4, -8}, pose.neck + Point{22, -16 + pose.lag * 1.5});
    DrawBody(canvas, ape, pose);
    const double flap = pose.lag;
    // Only two points of the hem take the lag, so the flaps swing while the waist stays put.
    Cel(canvas,
        Polygon(
            Placed({{-10, -4}, {9, -5}, {11, 3 + flap}, {6, 1}, {3, 5 + flap}, {-1, 2}, {-6, 6}, {-10, 2}},
                   pose.hip)),
        kRed);
    Cel(canvas, Line(Placed({{-9, -3}, {8, -4}}, pose.hip), 2.4), kWood, 1);
    DrawArm(canvas, ape, pose.neck + Point{11, -2}, pose.near_hand);
    // A copy, so the head can sit 4 left and 1 lower without shifting the arm or the kilt; mood
    // and lag carry over.
    Pose head = pose;
    head.neck = pose.neck + Point{-4, 1};
    // The face takes the hide one tone lighter except for the darkest, with a paler top tone
    // added, which sets it off from the hands and feet.
    DrawHead(canvas, {kFrost, {kBlueHide[0], kBlueHide[2], kBlueHide[3], kBlueHide[4], 0xd8e8ff}, 1}, head);
    Stick(canvas, Grid(kSkullHelm, Inks(kBone)), head.neck + Point{-18, -25}, kBone[0]);
}

// The painter is the last member, which is how the shared sheet code reaches it.
constexpr Biped kBandit{50, 48, {27, 35}, {-5, -11}, {-10, 9}, {8, 10}, 8, 4, DrawBandit};
constexpr Biped kChief{70, 68, {38, 49}, {-7, -19}, {-16, 17}, {12, 13}, 11, 5, DrawChief};

}  // namespace

void AddApes(Gallery& gallery) {
    gallery.push_back({"sas.png", [] { return WalkSheet(kBandit); }});
    gallery.push_back({"sasdead.png", [] { return ShotSheet(kBandit); }});
    gallery.push_back({"sas2.png", [] { return WalkSheet(kChief); }});
    gallery.push_back({"sas2dead.png", [] { return ShotSheet(kChief); }});
}

}  // namespace art::foes
