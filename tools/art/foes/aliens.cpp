/*
 * Draws a walking alien and its saucer. DrawAlien turns one Pose into a figure facing left,
 * painting from back to front: the far limbs in shadowed ramps, the pack, the near leg, the torso,
 * the head and the near arm. It is stored in kAlien beside the figure's proportions, and WalkSheet
 * and ShotSheet both take that one description, so a change to it shows in both sheets. The saucer
 * stands apart, a single picture with its pilot typed out as a grid.
 */
#include "foes/bestiary.h"
#include "foes/biped.h"

namespace art::foes {
namespace {

const Ramp kSlime{0x12402c, 0x2a8440, 0x58c434, 0x9cec48, 0xe8ffa0};
const Ramp kSuit{0x581c24, 0xb8401e, 0xf47c22, 0xffb04a, 0xffe8a0};

// Digits are slime tones from dark to light and letters are fixed colours. The head, the faces,
// the feeler tips and the pilot share this key, so a change here reaches them all.
const Legend kInks = {{'0', kSlime[0]}, {'1', kSlime[1]}, {'2', kSlime[2]}, {'3', kSlime[3]},
                      {'4', kSlime[4]}, {'k', kInk},      {'w', kWhite},    {'s', 0xb8c4e4},
                      {'r', kRed[2]},   {'R', kRed[1]},   {'p', kRed[3]},   {'m', kRed[0]}};

// clang-format off
const std::vector<std::string_view> kHead = {
    "........33333322.........",
    ".....33344443333222......",
    "...333444433333232221....",
    "..33344333333322112221...",
    ".3333333333332221122221..",
    ".33333333333322222222211.",
    "333333333333222222212211.",
    "3333333333332222222222111",
    "3333333333322222221122111",
    "3333333333222222221122111",
    "2333333322222222222221111",
    ".23322222222222222222111.",
    ".22222222222222222221111.",
    "..222222222222222221111..",
    ".3322222222222222211111..",
    "3333332222222222211111...",
    "233332222222222211111....",
    "22222222222222111111.....",
    ".222222222221111111......",
    "..111111111111111........",
    "....1111111111...........",
};
// Picked by the numeric value of the pose's mood, so the order has to follow that enumeration, and
// a new mood needs a face here.
const std::vector<std::string_view> kFaces[] = {{
    "..........444...",
    "..44...44400000.",
    ".000444000kkkk1.",
    ".1kk000kkksssk1.",
    "..kskkksswwwwk1.",
    "..kwRkkRwwwwwk..",
    "..kwrwkrwwwwsk..",
    "..kwrkkpwwwwsk..",
    "...kwrpwwwssk1..",
    "...1kkssssk01...",
    "....11kkkk11...0",
    ".w...........00.",
    ".wk..w...w.kkk..",
    "0kkkkwkkkwkm0...",
    ".0wwkmmRRmk0....",
    "..33333332......",
}, {
    "....kkkkkk......",
    "...kwwwwwwk.....",
    "..kwwwwwwwwk....",
    ".kwwwwwwwwwsk...",
    ".kwwwkkwwwwsk...",
    ".kwwwkkwwwwsk...",
    ".kwwwwwwwwssk...",
    "..kwwwwwwssk....",
    "...kssssssk.....",
    "....kkkkkk......",
    "................",
    "...kkkkkkk......",
    "..kwmwmmwmk.....",
    "..kmmmmmmmk.....",
    "..kmrppRmmk.....",
    "...kkkkkkk......",
}, {
    "................",
    "................",
    "....000000......",
    "...0wwwwww0.....",
    "..0wkkwwkks0....",
    "..0wwkkkkws0....",
    "..0wwwkkwws0....",
    "..0wwkkkkss0....",
    "...0kksskk0.....",
    "....000000......",
    "................",
    "................",
    "..kk..kkk..kk...",
    ".k..kkprrkk.....",
    ".....kprRk......",
    ".....kprRk......",
    "......kkk.......",
}};
// clang-format on

void DrawLeg(Canvas& canvas, Point hip, Foot foot, const Ramp& cloth, const Ramp& boot) {
    // foot.at lies on the sole. The ankle's offset is turned by the foot's tilt, so the shin stays
    // in the boot as the foot rolls.
    const Point ankle = foot.at + Point{1, -4}.Rotated(foot.tilt), knee = Joint(hip, ankle, 1.5);
    Cel(canvas, Limb(hip, 2.8, knee, 2.3) | Limb(knee, 2.3, ankle, 2), cloth, 1);
    const Mask shape = Polygon(
        Placed({{-6, 0}, {-6, -2.5}, {-4, -4}, {-2, -4}, {-2, -5}, {4, -5}, {4, 0}}, foot.at, foot.tilt));
    Cel(canvas, shape, boot, 1);
    // Longer than the sole at both ends and cut to the boot, so the glow reaches the edges without
    // spilling over.
    canvas.Fill(shape & Line(Placed({{-7, -0.4}, {5, -0.4}}, foot.at, foot.tilt), 1.4), kAqua[2]);
}

void DrawArm(Canvas& canvas, Point shoulder, Point hand, const Ramp& cloth, const Ramp& skin) {
    // The sign is opposite to the knee's, so the elbow bends the other way.
    const Point elbow = Joint(shoulder, hand, -2);
    Cel(canvas, Limb(shoulder, 2.6, elbow, 2) | Limb(elbow, 2, hand, 1.8), cloth, 1);
    // Palm and three fingers are joined into one mask first, so that they are shaded as one piece
    // without seams between them.
    Mask claw = Disc(hand, 2);
    for (const Point tip : Placed({{-2.5, -2.5}, {-4, 0}, {-2, 2.5}}, hand))
        claw = claw | Line({hand, tip}, 1.7);
    Cel(canvas, claw, skin, 1);
}

void DrawFeeler(Canvas& canvas, Point root, Point tip) {
    canvas.Fill(Curve({root, Joint(root, tip, -1.2), tip}, 1.4), kSlime[2]);
    Stick(canvas, Grid({".pr.", "pwrr", "rrrR", ".RR."}, kInks), tip + Point{-2, -2});
}

void DrawAlien(Canvas& canvas, const Pose& pose) {
    const Point chest = (pose.hip + pose.neck) * 0.5;
    DrawArm(canvas, pose.neck + Point{-3, 4}, pose.far_hand, InShadow(kSuit), InShadow(kSlime));
    DrawLeg(canvas, pose.hip + Point{-2, 0}, pose.far_foot, InShadow(kSuit), InShadow(kSteel));
    Cel(canvas, Polygon(Placed({{4, -5}, {11, -5}, {12, -3}, {12, 3}, {10, 5}, {4, 5}}, chest)), kSteel);
    canvas.Fill(Line(Placed({{8, 0.5}, {11.5, 0.5}}, chest)), kAqua[2]);
    DrawLeg(canvas, pose.hip + Point{2, 0}, pose.near_foot, kSuit, kSteel);
    const Mask torso = Limb(pose.neck + Point{0, 3}, 5.5, pose.hip + Point{0, -4}, 6);
    Cel(canvas, torso, kSuit);
    canvas.Fill(torso & Line(Placed({{-8, -1}, {8, -1}}, pose.hip), 2), kSteel[0]);
    canvas.Fill(Disc(pose.hip + Point{-3, -1}, 1.5), kAqua[3]);
    Cel(canvas, Ellipse(pose.neck, 9, 3), kSteel, 1);

    // The head grid is 25 by 21: this offset puts its middle column over the neck and its bottom
    // row level with it.
    const Point head = pose.neck + Point{-12, -20};
    // Roots stay fixed to the head and only the tips follow the lag, the rear one further down, so
    // the feelers swing unevenly. The head is drawn next and covers the roots.
    DrawFeeler(canvas, head + Point{9, 1}, head + Point{5 - pose.lag, -3 + pose.lag});
    DrawFeeler(canvas, head + Point{17, 2}, head + Point{23 + pose.lag, -2 + pose.lag * 1.5});
    Stick(canvas, Grid(kHead, kInks), head, kSlime[0]);
    Stick(canvas, Grid(kFaces[static_cast<int>(pose.mood)], kInks), head + Point{0, 3});
    // Last of all, so the near arm can pass in front of the face.
    DrawArm(canvas, pose.neck + Point{4, 4}, pose.near_hand, kSuit, kSlime);
}

constexpr Biped kAlien{50, 48, {26, 37}, {-1, -9}, {-9, 6}, {4, 7}, 7, 4, DrawAlien};

// Banking into its dive, with the pilot glaring out of the dome.
Canvas Saucer() {
    // The hull parts and lamps hang on this point and tilt by kBank, but the dome, the pilot and
    // the glint have coordinates of their own and must be moved with it by hand.
    constexpr Point kHub{22, 27};
    constexpr double kBank = -5;
    Canvas canvas(44, 40);
    Cel(canvas, Ellipse(kHub + Point{1, 7}, 9, 5, kBank), kRed);
    canvas.Fill(Ellipse(kHub + Point{1, 10}, 5, 1.8, kBank), kFire[3]);
    Cel(canvas, Ellipse(kHub + Point{0, 2}, 19, 6.5, kBank), InShadow(kSteel));
    const Mask hull = Ellipse(kHub, 21, 6, kBank);
    Cel(canvas, hull, kRed, 2);
    Cel(canvas, Ellipse(kHub + Point{-0.3, -2.5}, 18, 4.6, kBank), kSteel, 1);
    for (const Point lamp : Placed({{-16, 1.8}, {-9, 3.6}, {0, 4.2}, {9, 3.6}, {16, 1.8}}, kHub, kBank)) {
        canvas.Fill(Disc(lamp, 1.6), kGold[3]);
        canvas.Fill(Dot(lamp + Point{-0.5, -0.5}), kWhite);
    }
    // The second ellipse is wide and banked like the hull; its lower edge gives the dome a curved
    // base that tilts with the hull.
    const Mask dome = Ellipse({21, 18}, 11, 11.5) & Ellipse({20, 10}, 20, 15.5, kBank);
    Cel(canvas, dome, InShadow(kAqua), 1);
    // clang-format off
    Stick(canvas, Grid({
        "......p....p..",
        "......2...2...",
        "....333322....",
        "..3344333222..",
        ".334333300021.",
        ".000000kkk2211",
        "3kskkkswwk2211",
        "3kwrkrwwwk2211",
        "2kwrkrwwsk2111",
        ".2kwwwssk22111",
        ".22kkkkk22k11.",
        "..2222222k111.",
        "..kwkwkkk111..",
        "...22211111...",
    }, kInks), {14, 10}, kAqua[0]);
    // clang-format on
    canvas.Fill(dome.Rim(0, -1) | dome.Rim(-1, 0) | dome.Rim(1, 0), kAqua[3]);
    canvas.Fill(Curve({{12.5, 15}, {14, 11.5}, {17, 9.5}}, 1.5), kWhite);
    return Outlined(canvas);
}

}  // namespace

void AddAliens(Gallery& gallery) {
    gallery.push_back({"et.png", [] { return WalkSheet(kAlien); }});
    gallery.push_back({"etdead.png", [] { return ShotSheet(kAlien); }});
    gallery.push_back({"etufo.png", Saucer});
}

}  // namespace art::foes
