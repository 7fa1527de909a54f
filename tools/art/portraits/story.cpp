// The portraits of the story scenes. Speech boxes cover the side that each of the two looks toward, so
// the faces keep to the other one.
#include "kit/noise.h"
#include "portraits/jed.h"
#include "portraits/orvik.h"
#include "portraits/pictures.h"
#include "portraits/scan_lines.h"
#include "world5/machine.h"

namespace art::portraits {
namespace {

// A hand in a portrait, placed from the base of the neck.
struct Arm {
    Gesture gesture;
    // Hands to the right of the neck are mirrored, those to the left are not.
    Placement wrist;
};

struct Pose {
    Expression face;
    // Drawn in this order over the head; may be empty.
    std::vector<Arm> arms;
};

// The size of a picture, and where the base of the neck is in it.
struct Framing {
    int width, height;
    // Its scale applies to the hands and their distances too: a wrist 50 units left of the neck is
    // 50 pixels away in kOrvikBust and 120 in kOrvikCloseUp.
    Placement neck;
};

constexpr Framing kOrvikBust{180, 180, {{125, 108}}}, kOrvikCloseUp{382, 350, {{266, 270}, 2.4}};
constexpr Framing kJedBust{175, 150, {{61, 103}, 0.9}}, kJedLargeBust{190, 180, {{65, 116}, 1.02}};

struct Sitter {
    void (*shoulders)(const Pen&);
    void (*head)(const Pen&, const Expression&);
    void (*forearm)(const Pen&, Gesture);
};

// Works from back to front, shoulders, head, then arms, so that a hand can cover the face.
Canvas Portrait(const Sitter& sitter, const Pose& pose, const Framing& framing) {
    Canvas canvas(framing.width, framing.height);
    const Pen pen = Pen(canvas).Placed(framing.neck);
    sitter.shoulders(pen);
    sitter.head(pen, pose.face);
    for (const Arm& arm : pose.arms) sitter.forearm(pen.Placed(arm.wrist), arm.gesture);
    // The outline is made here, before BrokenUp gets the picture, so it breaks up along with the
    // figure.
    InkContour(canvas);
    return canvas;
}

Canvas Orvik(const Pose& pose, const Framing& framing = kOrvikBust) {
    return Portrait({DrawOrvikShoulders, DrawOrvikHead, DrawOrvikForearm}, pose, framing);
}

Canvas Jed(const Pose& pose, const Framing& framing = kJedBust) {
    return Portrait({DrawJedShoulders, DrawJedHead, DrawJedForearm}, pose, framing);
}

const Pose kJedCalling{
    {eyes::kOpen, eyes::kOpen, brows::kRaised, brows::kRaised, mouths::kTalking, {1.5, 0}, -3},
    {{Gesture::kTouching, {{-41, 10}, 0.95, 2}}}};
const Pose kJedSheepish{
    {eyes::kWorried, eyes::kWorried, brows::kWorried, brows::kWorried, mouths::kGritted, {-2.5, 0}, 4, true},
    {{Gesture::kOpen, {{66, 32}, 0.9, 26, true}}}};
const Pose kJedExplaining{
    {eyes::kSmiling, eyes::kSmiling, brows::kLevel, brows::kRaised, mouths::kBeaming, {1, 0}, -2},
    {{Gesture::kPointing, {{52, 30}, 0.92, 4, true}}}};

const Pose kOrvikPuzzled{
    {eyes::kOpen, eyes::kOpen, brows::kRaised, brows::kLevel, mouths::kAsking, {1.5, -0.5}, -4},
    {{Gesture::kTouching, {{36, 10}, 0.88, -2, true}}}};
const Pose kOrvikShocked{
    {eyes::kWide, eyes::kWide, brows::kRaised, brows::kRaised, mouths::kGasping, {1.5, 0}, 5},
    {{Gesture::kOpen, {{-50, 44}, 0.98, -20}}}};
const Pose kOrvikDoubtful{
    {eyes::kHeavy, eyes::kHeavy, brows::kRaised, brows::kFlat, mouths::kFlat, {1.5, 1}, 3, true},
    {{Gesture::kPondering, {{-14, 20}, 0.92, -2}}}};
const Pose kOrvikReady{
    {eyes::kSmiling, eyes::kSmiling, brows::kRaised, brows::kLowered, mouths::kGrin, {1, 0}, -3},
    {{Gesture::kFist, {{-42, 30}, 1.1, 6}}}};
const Pose kOrvikAlarmed{
    {eyes::kWide, eyes::kWide, brows::kWorried, brows::kWorried, mouths::kGritted, {2.2, 2}, 4, true},
    {{Gesture::kOpen, {{-50, 44}, 1, -14}}}};
// Both frames of endOrvik2.png use this pose and differ in their Breakup alone.
const Pose kOrvikYelling{
    {eyes::kScrewedShut, eyes::kScrewedShut, brows::kWorried, brows::kWorried, mouths::kYelling, {}, 5},
    {{Gesture::kFist, {{-36, 36}, 0.95, -6}}, {Gesture::kFist, {{30, 34}, 0.95, 8, true}}}};
const Pose kOrvikLost{
    {eyes::kWorried, eyes::kWorried, brows::kWorried, brows::kWorried, mouths::kFlat, {1.5, 0}, -2}, {}};
// Without arms, because CloseUp draws the reaching one on a canvas of its own.
const Pose kOrvikLeftBehind{
    {eyes::kWorried, eyes::kWorried, brows::kWorried, brows::kWorried, mouths::kAsking, {2, 0}, -3}, {}};

// It begins at his hand, and in the end holds everything behind his face.
constexpr Breakup kFirstSigns{{90, 122}, {-0.8, 0.6}, 3, 7};
// The front climbs 24 rows from the first frame to the second, which puts a pixel 11.4 scan lines
// deeper (24 * 0.95 / 2), and the tear doubles. The other seed changes the ragged edge as well.
constexpr Breakup kFlicker[] = {{{126, 130}, {-0.3, 0.95}, 2, 1}, {{126, 106}, {-0.3, 0.95}, 4, 2}};
constexpr Breakup kInTheMachine{{138, 80}, {0.85, 0.52}, 5, 3};
// The heading matches the smaller picture's, with twice the tear and a pitch of 3 for the larger
// size.
constexpr Breakup kInTheMachineCloseUp{{322, 210}, {0.85, 0.52}, 10, 5, 3};
// This heading points up, so what lies above about row 142 turns and what lies below keeps its
// colours.
constexpr Breakup kFingertips{{104, 142}, {-0.3, -0.95}, 3, 6, 3};

// `frame` indexes kFlicker, so the count given to Strip has to match its length.
Canvas Dematerialising(int frame) {
    return BrokenUp(Orvik(kOrvikYelling), kFlicker[frame]);
}

// Alone in the rain of digits, he reaches after Jed. The scene shows it mirrored.
Canvas CloseUp() {
    const int width = kOrvikCloseUp.width, height = kOrvikCloseUp.height;
    Canvas canvas(width, height);
    // A fixed seed gives the same rain on each run.
    Random random(9);
    for (int x = 6; x < width; x += random.Int(12, 22)) {
        // The share of black falls from about 0.84 at the left to 0.25 at the right, so the rain
        // brightens toward the side of him that has turned.
        const Ramp light = machine::kPhosphor.Toward(0x000000, 0.85 - 0.6 * x / width);
        machine::DrawRain(canvas, x, random.Int(90, 330), 22, true, light);
    }
    // The arm needs its own canvas, since its front and heading differ from the body's.
    Canvas arm(width, height);
    DrawOrvikForearm(Pen(arm).Placed({{112, 216}, 1.9, -12}), Gesture::kOpen);
    InkContour(arm);

    // He goes over the rain and under the arm; rain shows through the rows that fraying has
    // dropped.
    canvas.Draw(BrokenUp(Orvik(kOrvikLeftBehind, kOrvikCloseUp), kInTheMachineCloseUp), 0, 0);
    canvas.Draw(BrokenUp(arm, kFingertips), 0, 0);
    // Mirroring comes last, so the coordinates above are those of the unmirrored picture.
    return canvas.Mirrored();
}

}  // namespace

void AddStoryPortraits(Gallery& gallery) {
    // The entries hold functions, so a portrait is drawn when its entry is called, not while the
    // list is built.
    const Gallery pictures{{"introjed1.png", [] { return Jed(kJedCalling); }},
                           {"introjed2.png", [] { return Jed(kJedSheepish); }},
                           {"introjed3.png", [] { return Jed(kJedExplaining, kJedLargeBust); }},
                           {"introorvik1.png", [] { return Orvik(kOrvikPuzzled); }},
                           {"introorvik2.png", [] { return Orvik(kOrvikShocked); }},
                           {"introorvik3.png", [] { return Orvik(kOrvikDoubtful); }},
                           {"introorvik4.png", [] { return Orvik(kOrvikReady); }},
                           {"endOrvik1.png", [] { return BrokenUp(Orvik(kOrvikAlarmed), kFirstSigns); }},
                           {"endOrvik2.png", [] { return Strip(2, Dematerialising); }},
                           {"endOrvik3.png", [] { return BrokenUp(Orvik(kOrvikLost), kInTheMachine); }},
                           {"endOrvik4.png", CloseUp}};
    gallery.insert(gallery.end(), pictures.begin(), pictures.end());
}

}  // namespace art::portraits
