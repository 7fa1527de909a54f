#include "portraits/leap.h"

#include "cast.h"
#include "portraits/orvik.h"

namespace art::portraits {
namespace {

constexpr double kHeadScale = 0.74;

void DrawSneaker(const Pen& pen) {
    pen.Solid("-14,-8! 12,-10! 20,8 52,18 56,34! -18,34!", OrvikTrim());
}

void DrawTrailingLeg(const Pen& pen) {
    const Tones cloth = Tones::Of(orvik::kJoggers);
    const Pen leg =
        pen.Solid("-26,44! 2,52! -10,70 -24,86 -33,88 -46,81 -59,73! -54,62! -44,65 -35,66! -31,55", cloth);
    leg.Fill("-30,40! 6,50! -20,94! -40,92! -62,74! -56,70! -40,78 -30,79 -20,68 -18,58! -30,56!",
             cloth.shade);
    leg.Stroke("-35,66 -31,73 | -37,67 -39,74 | -50,64 -53,72", 1.8, cloth.deep);
    leg.Stroke("-52,64 -44,67 -38,67.5", 2, cloth.shine);
    DrawSneaker(pen.Placed({{-60, 66}, 0.72, 100}));
}

void DrawLeadingLeg(const Pen& pen) {
    const Tones cloth = Tones::Of(orvik::kJoggers);
    const Pen leg = pen.Solid(
        "-25,44! 4,40! 20,38 34,39 42,47 47,61 52,73! 37,79! 30,68 25,60! 10,65 -8,67 -22,60", cloth);
    leg.Fill("-28,52! -10,59 8,57 24,53! 30,55 36,66 44,80! 20,82! -28,72!", cloth.shade);
    leg.Stroke("4,44 20,41.5 33,42 39,49", 4, cloth.light);
    leg.Stroke("20,41 32,41.5 37,45", 1.8, cloth.shine);
    leg.Stroke("25,60 27,52 | 24,60 18,53 | 34,70 41,66 47,66 | -4,52 2,58 4,64", 1.8, cloth.deep);
    DrawSneaker(pen.Placed({{46, 76}, 1, -22}));
}

void DrawLeadingArm(const Pen& pen, Gesture gesture) {
    const Tones red = OrvikJacket();
    const Pen arm =
        pen.Solid("10,1! 22,3 33,11 42,16! 51,9 59,6! 66,17! 57,25 45,32 36,31 22,24 10,22!", red);
    arm.Fill("8,10! 22,16 38,25 46,25 66,12! 70,36! 8,36!", red.shade);
    arm.Stroke("42,16 41,23 | 44,16 48,21", 1.6, red.deep);
    arm.Fill(pen.Brush("12,2.5 22,4.5 32,12 39,16.5 | 45,15 52,10 60,7.5", {3, 3.4, 3}), OrvikTrim().base);
    DrawOrvikHand(
        pen.Placed({{67, 6}, 0.72, gesture == Gesture::kThumbUp ? 32.0 : 48.0, gesture == Gesture::kOpen}),
        gesture);
}

void DrawTorso(const Pen& pen) {
    const Tones red = OrvikJacket(), trim = OrvikTrim();
    const Pen coat =
        pen.Solid("-16,-2! 12,-1! 20,8 20,22 14,35 11,44! -8,49 -30,44! -31,34 -26,20 -25,6", red);
    coat.Fill(
        "-34,8! -18,16 -16,26! -9,25! -15,33! -2,33! -10,40! 14,36! 14,52! -34,52! | -18,0! 20,0! 20,12! "
        "6,16 -10,11",
        red.shade);
    coat.Fill("-12,16! -4,16 2,19! -4,24 | 10,16! 17,15! 16,24 9,29!", red.light);
    coat.Stroke("-28,36 -20,39 -12,39 | -19,27 -22,34", 1.6, red.deep);
    const Pen hem = pen.Solid("-31,41! -9,45.5 12,40! 12,46! -9,52 -30,47!", trim);
    hem.Fill("-34,38! -18,42! -18,54! -34,54!", trim.shade);
    hem.Line("-14,46 -14,51 | -9,47 -9,51 | -4,46 -4,51 | 5,44 5,48 | 9,42 9,47", trim.shade);
    pen.Solid(pen.Brush("6,12 6,26 1,44", {2, 2, 2}), {.line = red.deep, .base = trim.base});
}

void DrawTrailingArm(const Pen& pen) {
    const Tones red = OrvikJacket();
    const Pen arm = pen.Solid(
        "-15,1! -28,-1 -44,0 -56,3 -62,11 -66,22 -68,29! -55,33! -51,25 -48,18! -36,20 -24,21! -17,13", red);
    arm.Fill("-14,10! -30,14 -48,12 -54,18 -60,34! -14,34!", red.shade);
    arm.Stroke("-48,18 -52,11 | -46,18 -43,12 | -25,20 -21,13", 1.6, red.deep);
    arm.Fill(pen.Brush("-14,3 -28,3 -44,3.5 -54,6.5 -59,14 -64,30", {3.6, 4, 3.6}), OrvikTrim().base);
    DrawOrvikHand(pen.Placed({{-63, 36}, 0.72, 190}), Gesture::kFist);
}

}  // namespace

void DrawLeap(Canvas& canvas, const Placement& neck, const Expression& face, Gesture gesture) {
    const Pen pen = Pen(canvas).Placed(neck);
    DrawTrailingLeg(pen);
    DrawLeadingArm(pen, gesture);
    DrawLeadingLeg(pen);
    DrawTorso(pen);
    DrawTrailingArm(pen);
    const Pen head = pen.Placed({{}, kHeadScale, 0, true});
    DrawOrvikCollar(head);
    DrawOrvikHead(head, face);
    InkContour(canvas);
}

}  // namespace art::portraits
