// The portraits of the story scenes. Speech boxes cover the side that each of the two looks toward, so
// the faces keep to the other one.
#include "portraits/jed.h"
#include "portraits/orvik.h"
#include "portraits/pictures.h"
#include "portraits/scan_lines.h"

namespace art::portraits {
namespace {

// A hand in a portrait, placed from the base of the neck.
struct Arm {
    Gesture gesture;
    Placement wrist;
};

struct Pose {
    Expression face;
    std::vector<Arm> arms;
};

Canvas Orvik(const Pose& pose, int width = 180, int height = 180, Placement neck = {{126, 108}}) {
    Canvas canvas(width, height);
    const Pen pen = Pen(canvas).Placed(neck);
    DrawOrvikShoulders(pen);
    DrawOrvikHead(pen, pose.face);
    for (const Arm& arm : pose.arms) DrawOrvikForearm(pen.Placed(arm.wrist), arm.gesture);
    InkContour(canvas);
    return canvas;
}

Canvas Jed(const Pose& pose, int width = 175, int height = 150, Placement neck = {{61, 103}, 0.9}) {
    Canvas canvas(width, height);
    const Pen pen = Pen(canvas).Placed(neck);
    DrawJedShoulders(pen);
    DrawJedHead(pen, pose.face);
    for (const Arm& arm : pose.arms) DrawJedForearm(pen.Placed(arm.wrist), arm.gesture);
    InkContour(canvas);
    return canvas;
}

const Pose kJedCalling{
    {eyes::kOpen, eyes::kOpen, brows::kRaised, brows::kRaised, mouths::kTalking, {1.5, 0}, -3},
    {{Gesture::kTouching, {{-41, 10}, 0.95, 2}}}};
const Pose kJedSheepish{
    {eyes::kWorried, eyes::kWorried, brows::kWorried, brows::kWorried, mouths::kGritted, {-2.5, 0}, 4, true},
    {{Gesture::kOpen, {{70, 22}, 0.95, 20, true}}}};
const Pose kJedExplaining{
    {eyes::kSmiling, eyes::kSmiling, brows::kLevel, brows::kRaised, mouths::kBeaming, {1, 0}, -2},
    {{Gesture::kPointing, {{63, 10}, 0.95, 8, true}}}};

const Pose kOrvikPuzzled{
    {eyes::kOpen, eyes::kOpen, brows::kRaised, brows::kFlat, mouths::kAsking, {1.5, -0.5}, -4},
    {{Gesture::kTouching, {{36, 6}, 0.95, -4, true}}}};
const Pose kOrvikShocked{
    {eyes::kWide, eyes::kWide, brows::kRaised, brows::kRaised, mouths::kGasping, {1.5, 0}, 5},
    {{Gesture::kOpen, {{-62, 22}, 1, -16}}}};
const Pose kOrvikDoubtful{
    {eyes::kHeavy, eyes::kHeavy, brows::kRaised, brows::kFlat, mouths::kFlat, {1.5, 1}, 3, true},
    {{Gesture::kPondering, {{-14, 20}, 0.92, -2}}}};
const Pose kOrvikReady{
    {eyes::kKeen, eyes::kKeen, brows::kLowered, brows::kLowered, mouths::kGrin, {1, 0}, -3},
    {{Gesture::kFist, {{-42, 30}, 1.1, 6}}}};
const Pose kOrvikAlarmed{
    {eyes::kWide, eyes::kWide, brows::kWorried, brows::kWorried, mouths::kGritted, {2.5, 1.5}, 4, true},
    {{Gesture::kOpen, {{-68, 20}, 1.05, -12}}}};
const Pose kOrvikYelling{
    {eyes::kScrewedShut, eyes::kScrewedShut, brows::kWorried, brows::kWorried, mouths::kYelling, {}, 5},
    {{Gesture::kOpen, {{-66, 16}, 1.05, -18}}}};
const Pose kOrvikLost{
    {eyes::kWorried, eyes::kWorried, brows::kWorried, brows::kWorried, mouths::kFlat, {1.5, 0}, -2}, {}};
const Pose kOrvikLeftBehind{
    {eyes::kWorried, eyes::kWorried, brows::kWorried, brows::kWorried, mouths::kAsking, {2, 0}, -3, true},
    {}};

Canvas Dematerialising(int frame) {
    const Breakup steps[] = {{{126, 116}, {-0.6, 0.8}, 5, 1}, {{126, 92}, {-0.6, 0.8}, 9, 2}};
    return BrokenUp(Orvik(kOrvikYelling), steps[frame]);
}

Canvas CloseUp() {
    const Canvas large = Orvik(kOrvikLeftBehind, 382, 350, {{262, 272}, 2.5});
    return BrokenUp(large, {{306, 200}, {0.85, 0.52}, 10, 5, 3}).Mirrored();
}

}  // namespace

void AddStoryPortraits(Gallery& gallery) {
    gallery.insert(gallery.end(), {{"introjed1.png", [] { return Jed(kJedCalling); }},
                                   {"introjed2.png", [] { return Jed(kJedSheepish); }},
                                   {"introjed3.png",
                                    [] {
                                        return Jed(kJedExplaining, 190, 180, {{65, 116}, 1.02});
                                    }},
                                   {"introorvik1.png", [] { return Orvik(kOrvikPuzzled); }},
                                   {"introorvik2.png", [] { return Orvik(kOrvikShocked); }},
                                   {"introorvik3.png", [] { return Orvik(kOrvikDoubtful); }},
                                   {"introorvik4.png", [] { return Orvik(kOrvikReady); }},
                                   {"endOrvik1.png",
                                    [] {
                                        return BrokenUp(Orvik(kOrvikAlarmed), {{94, 126}, {-0.88, 0.47}, 3, 7});
                                    }},
                                   {"endOrvik2.png", [] { return Strip(2, Dematerialising); }},
                                   {"endOrvik3.png",
                                    [] {
                                        return BrokenUp(Orvik(kOrvikLost), {{128, 76}, {0.85, 0.52}, 5, 3});
                                    }},
                                   {"endOrvik4.png", CloseUp}});
}

}  // namespace art::portraits
