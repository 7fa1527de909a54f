/*
 * Each step may change the mood, lets the mood decide whether to meddle, and then runs the game by
 * one step, either plainly or through the test player. The choices here are drawn from chance_, so
 * the same seed over the same game gives the same deeds, and a draw added anywhere shifts those
 * that follow.
 */
#include "whole_game/monkey.h"

namespace orvik {
namespace {

constexpr int kFingers = 3;
constexpr int kMoodSteps = 90;     // on average
constexpr int kCuriousSteps = 15;  // between two deeds, on average
constexpr int kBeyondTheEdge = 20;

}  // namespace

void Monkey::Step() {
    constexpr Mood kMoods[] = {Mood::Frantic, Mood::Curious, Mood::Still, Mood::Playing};
    if (chance_.OneIn(kMoodSteps)) mood_ = chance_.OneOf(kMoods);

    // Each further deed has half the chance of the one before, which comes to one deed a step on
    // average.
    if (mood_ == Mood::Frantic)
        while (chance_.OneIn(2)) Meddle();
    if (mood_ == Mood::Curious && chance_.OneIn(kCuriousSteps)) Meddle();
    mood_ == Mood::Playing ? player_.Step() : game_.Step();
}

void Monkey::LiftFingers() {
    for (int finger = 1; finger <= kFingers; ++finger) game_.Input({finger, TouchPhase::Cancelled, {}});
}

// The phases come in any order, as they may when a window loses some of them.
void Monkey::Meddle() {
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                      TouchPhase::Cancelled};
    constexpr LifeCycle kEvents[] = {LifeCycle::Suspend, LifeCycle::Resume, LifeCycle::Open, LifeCycle::Exit};
    if (chance_.OneIn(200)) return game_.app.engine.Send(chance_.OneOf(kEvents));
    if (chance_.OneIn(10)) return LiftFingers();

    const Vec2 at = chance_.OneIn(2) ? Anywhere() : OnSomething();
    if (chance_.OneIn(3))
        game_.Input({chance_.Between(1, kFingers), chance_.OneOf(kPhases), at});
    else
        game_.QueueTap(at);
}

Vec2 Monkey::Anywhere() {
    // A length of 480 gives whole numbers from -20 to 500.
    const auto along = [this](double length) {
        return static_cast<double>(
            chance_.Between(-kBeyondTheEdge, static_cast<int>(length) + kBeyondTheEdge));
    };
    return game_.Stage().Origin() + Vec2{along(game_.Stage().AW), along(game_.Stage().AH)};
}

// A text more often than its share, since most controls are texts.
Vec2 Monkey::OnSomething() {
    const std::vector<std::string> texts = game_.Texts();
    // A scene may show no text at all, and there is nothing to choose from an empty list.
    if (!texts.empty() && chance_.OneIn(2)) return game_.FindText(chance_.OneOf(texts))->Bounds().centre;
    const std::vector<Handle<DisplayObject>> objects = game_.Objects();
    return chance_.OneOf(objects)->Bounds().centre;
}

}  // namespace orvik
