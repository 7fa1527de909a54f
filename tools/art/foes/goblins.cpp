/*
 * Paints the two goblins and the end of the one on foot. `DrawProwler` is stored in a `Biped`, so
 * the shared walk and shot code works out his poses and calls it back; `Swooper` sets its own
 * joints from a table of wing beats. Both are put together from the same head, leg and arm,
 * coloured by the skin ramp they pass in. `Banished` borrows a single shot frame and paints the
 * smoke and the ghost itself.
 */
#include <cmath>

#include "foes/bestiary.h"
#include "foes/biped.h"
#include "kit/passes.h"

namespace art::foes {
namespace {

const Ramp kSallow{0x34381c, 0x6c8428, 0xa8c034, 0xdcec64, 0xfcffc0};
const Ramp kRuddy{0x541c20, 0xb04c24, 0xec8830, 0xffc050, 0xfff0b0};
const Ramp kSacking{0x381c20, 0x74402c, 0xac6c3c, 0xdca060, 0xf8d898};
const Ramp kPlum{0x2c1038, 0x64206c, 0xa83488, 0xe060a8, 0xffa8d0};
const Ramp kGhost{0x3c6c8c, 0x78b8c8, 0xb8ecec, 0xf0fffc, 0xffffff};

// clang-format off
const std::vector<std::string_view> kHead = {
    "...........33333322...............",
    ".........3344433332221............",
    "........334443333322221.........32",
    "........3333333332222211.....33321",
    ".......33333333322222221..3333221.",
    ".......333333332222222213332ppP1..",
    ".......33333332222222221322ppP1...",
    ".....333333332222222222122pPP1....",
    "...3344433322222222222212PP11.....",
    ".334433332222222222222211P11......",
    "34333222222222222222221111.g.......",
    "3222211111222222222221111..g......",
    "2211...01222222222222111..gg.......",
    "11......222222222222111...........",
    "........22222222222111............",
    "........2222222221111.............",
    ".......3322222111111..............",
    ".......2221111111.................",
    "........111.......................",
};
// One face for each `Mood`, in the order of the enum, because `DrawHead` uses the mood's number as
// the index. Each is laid over `kHead` 8 columns in and 3 rows down, so the two drawings must be
// changed together.
const std::vector<std::string_view> kFaces[] = {{
    "k0.......00k...",
    "kkk0..00kkkk...",
    "yyk...kkyyyk...",
    "ry....krkyyk...",
    "......1kkkk....",
    "..............0",
    "............00k",
    "...........kwk.",
    "....kkkkkkkwwk.",
    ".kkkwwkwwkwmk..",
    "..kmmwmmwmmk...",
    "...kwmmwkkk....",
    "....kkkk.......",
}, {
    "kk.....kkkk....",
    "wwk...kwwwwk...",
    "kwk...kwkwwk...",
    "ww....kwwwwk...",
    ".......kkkk....",
    "...............",
    "...............",
    "......kkkk.....",
    "....kkwmwmk....",
    "...kmmmmmmk....",
    "...kmmrrmmk....",
    "...kwrrrwk.....",
    "....kkkkk......",
}, {
    "...............",
    "k.k....k..k....",
    ".k......kk.....",
    "k.k.....kk.....",
    ".......k..k....",
    "...............",
    "...............",
    "...............",
    "......kkk..k...",
    "..kkkkrrmkk....",
    ".....krrmk.....",
    ".....krrmk.....",
    "......kkk......",
}};
// clang-format on

// All nose, ear and grin.
void DrawHead(Canvas& canvas, Point neck, const Ramp& skin, Mood mood) {
    // The digits stand for tones of the skin passed in, so the same drawing serves both goblins
    // and the ghost; the letters keep their colours on any skin.
    const Legend inks = {{'0', skin[0]},  {'1', skin[1]},  {'2', skin[2]},  {'3', skin[3]}, {'4', skin[4]},
                         {'k', kInk},     {'w', kWhite},   {'y', kFire[4]}, {'r', kRed[2]}, {'m', kRed[0]},
                         {'p', 0xe88878}, {'P', 0xa85058}, {'g', kGold[3]}};
    const Point corner = neck + Point{-19, -16};
    // The shadowed spike goes in first, so the head covers its base.
    Cel(canvas, Polygon(Placed({{9, 7}, {3, 3}, {1, 0}, {10, 3}}, corner)), InShadow(skin), 1);
    Stick(canvas, Grid(kHead, inks), corner, skin[0]);
    Stick(canvas, Grid(kFaces[static_cast<int>(mood)], inks), corner + Point{8, 3});
}

void DrawLeg(Canvas& canvas, Point hip, Foot foot, const Ramp& skin) {
    // The ankle's offset turns with the foot, so the shin still meets the heel when the foot
    // tilts. The positive bend pushes the knee forward, to the left.
    const Point ankle = foot.at + Point{2, -2.5}.Rotated(foot.tilt), knee = Joint(hip, ankle, 3.5);
    const Mask toes =
        Polygon(Placed({{-8, -3.5}, {-5, -2.6}, {-2, -3.4}, {3.5, -4}, {4, 0}, {-5, 0}}, foot.at, foot.tilt));
    // Thigh, shin and toes are joined into one mask before shading, so no edge shows between them.
    Cel(canvas, Limb(hip, 2.6, knee, 2.1) | Limb(knee, 1.7, ankle, 1.4) | toes, skin, 1);
}

void DrawArm(Canvas& canvas, Point shoulder, Point hand, const Ramp& skin) {
    // Bends the other way from the knee: the elbow goes behind a hanging arm and below one held
    // out to the left.
    const Point elbow = Joint(shoulder, hand, -3);
    Cel(canvas, Limb(shoulder, 2.2, elbow, 1.6) | Limb(elbow, 1.6, hand, 1.4) | Disc(hand, 2.5), skin, 1);
}

void DrawLantern(Canvas& canvas, Point hook) {
    // clang-format off
    Stick(canvas, Grid({
        "...b...",
        "..bBb..",
        ".bBBbb.",
        "bBBbbbb",
        ".oywyo.",
        ".ywwwy.",
        ".ywwwy.",
        ".oyyyo.",
        "bBBbbbb",
    }, {{'b', kGold[1]}, {'B', kGold[2]}, {'o', kFire[2]}, {'y', kFire[3]}, {'w', kFire[4]}}), hook + Point{-3, 0}, kInk);
    // clang-format on
}

void DrawToadstool(Canvas& canvas, Point brim, double tilt) {
    Cel(canvas, Ellipse(brim, 12, 2.4, tilt), kBone, 1);
    const Mask cap =
        Blob(Placed({{-14, -1}, {-9, -5}, {-3, -10}, {2, -12}, {7, -7}, {14, 0}, {0, -1}}, brim, tilt));
    Cel(canvas, cap, kRed);
    // Spots are clipped to the cap, so one near the edge is cut off there and does not hang over
    // the brim.
    for (const Point spot : Placed({{-7, -4}, {0, -9}, {1, -4}, {7, -4}}, brim, tilt))
        canvas.Fill(cap & Ellipse(spot, 1.7, 1.2), kBone[3]);
}

// He creeps along under a toadstool, lantern out, with a sack of loot on his back.
void DrawProwler(Canvas& canvas, const Pose& pose) {
    // Loose things use the pose's lag in different amounts: the lantern half a pixel for each
    // unit, the sack a whole one, and the toadstool 3 degrees, so it tilts between 5 and 11 while
    // he walks. The lantern comes before the arm, whose fist then covers its hook.
    DrawLantern(canvas, pose.far_hand + Point{pose.lag / 2, 2});
    DrawArm(canvas, pose.neck + Point{-1, 4}, pose.far_hand, InShadow(kSallow));
    DrawLeg(canvas, pose.hip + Point{-2, 0}, pose.far_foot, InShadow(kSallow));
    // The sack hangs behind the middle of the back. It is painted after the far limbs and before
    // the near leg and tunic, which overlap it.
    const Point sack = (pose.neck + pose.hip) * 0.5 + Point{12, -3 + pose.lag};
    Cel(canvas, Disc(sack, 8.5) | Limb(sack, 7, pose.neck + Point{4, 0}, 2), kSacking, 3);
    Stick(canvas,
          Grid({"pkppk", "ppppP", "kpppP", "pPPkP"}, {{'p', kAqua[2]}, {'P', kAqua[1]}, {'k', kSacking[0]}}),
          sack + Point{1, -2});
    DrawLeg(canvas, pose.hip + Point{1, 0}, pose.near_foot, kSallow);
    const Mask hem = Polygon(
        Placed({{-6, -4}, {-7, 4}, {-4, 2}, {-2, 5}, {1, 2}, {4, 5}, {5, 2}, {8, 3}, {6, -4}}, pose.hip));
    const Mask tunic = Limb(pose.neck + Point{1, 3}, 5, pose.hip + Point{0, -3}, 6) | hem;
    Cel(canvas, tunic, kPlum);
    // The belt is drawn longer than he is wide and clipped to the tunic, so it ends exactly at the
    // edges.
    canvas.Fill(tunic & Line(Placed({{-8, -1}, {8, -2}}, pose.hip), 1.6), kSacking[3]);
    DrawArm(canvas, pose.neck + Point{3, 4}, pose.near_hand, kSallow);
    DrawHead(canvas, pose.neck, kSallow, pose.mood);
    DrawToadstool(canvas, pose.neck + Point{-2, -15}, 8 + pose.lag * 3);
}

// The neck rests at (33 - 4, 44 - 12) = (29, 32), and the far hand, which carries the lantern, at
// (12, 40). Hip and ground are 15 rows apart, and the thrown and dazed poses use that as the
// length of his leg.
constexpr Biped kProwler{60, 59, {33, 44}, {-4, -12}, {-17, 8}, {2, 11}, 9, 2, DrawProwler};

// The shot's frame is smaller than his and ends above the ground, so only his ghost is left in it.
Canvas Banished() {
    constexpr int kFrame = 50;
    return Strip(3, [](int frame) {
        // Takes 5 columns off either side, so he stays centred. The rows run from 5 to 54, which
        // leaves out the ground at 59.
        if (frame == 0) return ShotFrame(kProwler, frame).Cropped(5, 5, kFrame, kFrame).Mirrored();
        Canvas canvas(kFrame, kFrame);
        if (frame == 1) {
            Cel(canvas, Star({25, 28}, 7, 22, 11, 12), kPlum);
            // Puffs lie on a spiral, each turned by the golden angle from the last. They go from
            // the outside in: number 10 is 15 pixels out with a size of 3.5, number 0 is 2 out
            // with a size of 8, so the big ones cover the small.
            for (int puff = 10; puff >= 0; --puff)
                Puff(canvas, Point{25, 31} + Point{2 + puff * 1.3, 0}.Rotated(puff * kGoldenAngle),
                     8 - puff * 0.45, kGhost);
            DrawToadstool(canvas, {27, 14}, 20);
            return Outlined(canvas).Mirrored();
        }
        Cel(canvas, Blob({{20, 25}, {31, 24}, {33, 34}, {31, 41}, {37, 46}, {37, 46}, {27, 44}, {21, 36}}),
            kGhost);
        DrawHead(canvas, {27, 26}, kGhost, Mood::kOut);
        // Outlined in the ghost's own dark tone instead of ink. The halo comes afterwards and so
        // has no outline.
        Outline(canvas, kGhost[0]);
        canvas.Fill(Ellipse({24, 5}, 7, 2.6) - Ellipse({24, 5}, 4.6, 1.1), kGold[3]);
        Canvas faint(kFrame, kFrame);
        // The finished ghost is faded as one picture. Fading the parts one by one would let the
        // body show through the head.
        faint.Draw(canvas, 0, 0, 0.75);
        return faint.Mirrored();
    });
}

// A bat's wing from the shoulder. `beat` runs from 0, straight up, to 1, swept out level; a negative
// `reach` spreads it to the left.
void DrawWing(Canvas& canvas, Point root, double beat, double reach, const Ramp& web, const Ramp& bone) {
    // The left wing turns up to 50 degrees and the right one up to 66, in opposite directions. The
    // last factor falls from 1 to 0.73 as the wing comes down.
    const Slant wing{root, (reach < 0 ? -50 : 66) * beat, 1 - 0.27 * std::sqrt(beat)};
    // Wing points are given as distance out from the root and height above it. Multiplying by
    // `reach` narrows the wing, and a negative one mirrors it.
    const auto at = [&](double x, double y) { return wing(x * reach, -y - x * 0.12); };
    const Point wrist = at(4, 17);
    const Points tips = {at(17, 27), at(25, 15), at(20, 4), at(9, -1)};
    Mask skin = Line({root, wrist}, 2);
    Point last = wrist;
    Points edge = {root, wrist};
    for (const Point tip : tips) {
        const Point middle = (last + tip) * 0.5;
        // Between two tips the edge is drawn in by a quarter of the way to the wrist, which
        // scallops the web: a midpoint 12 pixels from the wrist ends up 9 away. The first tip is
        // skipped, since the stretch from wrist to tip is the straight front edge.
        if (edge.size() > 2) edge.push_back(middle + (wrist - middle) * 0.25);
        edge.push_back(last = tip);
    }
    Cel(canvas, skin | Polygon(edge), web, 1);
    // Three of the four tips get a finger; the last one just ends the web near the body. The first
    // finger is thick and bone coloured because it forms the front edge.
    for (std::size_t finger = 0; finger < 3; ++finger)
        canvas.Fill(Line({wrist, tips[finger]}, finger ? 1 : 1.6), finger ? web[1] : bone[2]);
    canvas.Fill(Limb(root, 1.8, wrist, 1.3), bone[2]);
    canvas.Fill(Line({wrist, at(1, 19)}, 1.3), kBone[3]);
}

void DrawGoggles(Canvas& canvas, Point corner) {
    // clang-format off
    Stick(canvas, Grid({
        "......LLLLll......",
        ".ss..sssLLllll....",
        "swassswaasllllld..",
        "saassaaaAsddddddd.",
        ".ss..sAAs.....dddd",
    }, {{'s', kSteel[3]}, {'w', kWhite}, {'a', kAqua[3]}, {'A', kAqua[1]}, {'L', kSacking[2]}, {'l', kSacking[1]},
        {'d', kSacking[0]}}), corner, kInk);
    // clang-format on
}

Canvas Swooper(int frame) {
    constexpr int kFlaps = 8;
    // One beat for each frame: down over frames 0 to 4, up again over 5 to 7, then two for the
    // fall. The sheet's frame count must not exceed this table.
    constexpr double kBeat[] = {0, 0.2, 0.6, 0.95, 1, 0.75, 0.4, 0.1, 0.05, 0};
    const bool falling = frame >= kFlaps;
    // `lift` runs from 1 with the wings up to -1 with them down. The near wing is drawn in to 0.8
    // on the upstroke and to 0.55 when he falls.
    const double beat = kBeat[frame], lift = 1 - 2 * beat, reach = falling ? 0.55 : frame > 4 ? 0.8 : 1;
    // The body moves against the wings: neck row 36 when they are up and 32 when they are down.
    // The cast drops the fraction to keep the body on whole pixels.
    const Point neck{25, 34.0 + static_cast<int>(lift * 2.4)}, hip = neck + Point{12, 5};
    Canvas canvas(60, 60);
    DrawWing(canvas, neck + Point{1, -4}, beat, -0.62, InShadow(kPlum), InShadow(kRuddy));
    DrawWing(canvas, neck + Point{6, -4}, beat, reach, kPlum, kRuddy);
    const Points tail = Placed({{0, 0}, {8, 1 - lift}, {13, -1 + lift}, {17, -3 + lift * 3}}, hip);
    Cel(canvas, Curve(tail, 1.8) | Star(tail.back(), 3, 4, 2, 70), kRuddy, 1);
    DrawLeg(canvas, hip, {hip + Point{2, 11 - lift}, -40}, InShadow(kRuddy));
    DrawArm(canvas, neck + Point{0, 3}, neck + Point{-13, 6}, InShadow(kRuddy));
    DrawLeg(canvas, hip, {hip + Point{9, 9 - lift}, -70}, kRuddy);
    Cel(canvas, Limb(neck + Point{2, 1}, 6, hip, 4.8), kAqua);
    canvas.Fill(Line(Placed({{-1, -5}, {-4, 3}}, hip), 1.6), kSacking[0]);
    const Point fist = neck + Point{-7, 10};
    // The blade is painted before the arm, so the fist closes over its grip.
    Cel(canvas, Polygon(Placed({{0, -2}, {-7, -1.5}, {-13, -3}, {-8, 2}, {0, 2}}, fist)), kSteel, 1);
    DrawArm(canvas, neck + Point{3, 3}, fist, kRuddy);

    const Mood mood = !falling ? Mood::kFierce : frame == kFlaps ? Mood::kStruck : Mood::kOut;
    DrawHead(canvas, neck + Point{-1, 1}, kRuddy, mood);
    DrawGoggles(canvas, neck + Point{-13, -18});
    // The frame after the struck one shows him upside down. It is flipped before the outline is
    // added.
    return Outlined(frame > kFlaps ? canvas.Flipped() : canvas);
}

}  // namespace

void AddGoblins(Gallery& gallery) {
    gallery.push_back({"goblin.png", [] { return WalkSheet(kProwler); }});
    gallery.push_back({"goblindead.png", Banished});
    // The 10 frames are the eight wing beats plus the two of the fall.
    gallery.push_back({"flygoblin.png", [] { return Strip(10, Swooper); }});
}

}  // namespace art::foes
