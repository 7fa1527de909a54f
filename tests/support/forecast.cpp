#include "support/forecast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runner/hero.h"

namespace orvik {
namespace {

constexpr double kStepTime = 1.0 / kStepsPerSecond;
// The share of a step's gain in speed that already moves a body in that step.
constexpr double kGainShare = (Physics::kSubSteps + 1.0) / (2 * Physics::kSubSteps);

// Stage units.
constexpr double kMargin = 1.5;     // nearer than this counts as touching
constexpr double kElbowRoom = 10;   // nearer than this is a close shave
constexpr double kFatalDepth = 48;  // below the stage
constexpr double kFearedGap = 300;  // before a platform that is not in play yet
constexpr double kUnseenWidth = 2000;

// The platform to come is expected to enter at the height where the last one did, and to drift like it.
Mover UnseenFloor(const Mover& last, const StageMetrics& stage) {
    const double left = std::max(last.box.Right() + kFearedGap, stage.RightEdge());
    const double seconds_behind = (left - last.box.Left()) / -last.velocity.x;
    const Vec2 centre{left + kUnseenWidth / 2, last.box.centre.y - last.velocity.y * seconds_behind};
    return {{centre, {kUnseenWidth, last.box.size.height}}, last.velocity};
}

}  // namespace

Forecast::Forecast(const Sight& sight)
    : hero_(sight.hero),
      gravity_(sight.gravity),
      highest_(sight.ceiling.value_or(-std::numeric_limits<double>::infinity()) + hero_.box.size.height / 2),
      lowest_(sight.stage.H + kFatalDepth) {
    for (const Mover& floor : sight.floors) AddFloor(floor);
    if (!sight.floors.empty() && sight.floors.back().velocity.x < 0)
        AddFloor(UnseenFloor(sight.floors.back(), sight.stage));
    for (const Mover& danger : sight.dangers)
        for (int step = 0; step < kSteps; ++step) AddDanger(danger, step);
    for (const Mover& coin : sight.coins) AddCoin(coin);
}

// Until it is under the hero, a platform is a wall. One bump into it and he slides back for good.
void Forecast::AddFloor(const Mover& floor) {
    for (int step = 0; step < kSteps; ++step) {
        const bool arrived = floor.After(step).Left() < hero_.After(step).Right() - kMargin;
        if (!arrived)
            AddDanger(floor, step);
        else if (Apart(floor, step + 1) < -kMargin)
            slices_[step].floors.push_back(
                {floor.After(step + 1).Top() - hero_.box.size.height / 2, floor.velocity.y});
    }
}

void Forecast::AddDanger(const Mover& danger, int step) {
    const double apart = std::min(Apart(danger, step), Apart(danger, step + 1));
    if (apart < kMargin) slices_[step].deadly.push_back(SpanOf(danger, step));
    if (apart < kElbowRoom) slices_[step].close.push_back(SpanOf(danger, step));
}

// A coin is counted once, as it passes the hero's middle.
void Forecast::AddCoin(const Mover& coin) {
    const double seconds = (coin.box.centre.x - hero_.box.centre.x) / (hero_.velocity.x - coin.velocity.x);
    const double step = seconds * kStepsPerSecond;
    if (step >= 0 && step < kSteps) slices_[static_cast<int>(step)].coins.push_back(SpanOf(coin, 0));
}

double Forecast::Apart(const Mover& mover, int steps) const {
    const Box other = mover.After(steps), hero = hero_.After(steps);
    return std::max(other.Left() - hero.Right(), hero.Left() - other.Right());
}

Forecast::Span Forecast::SpanOf(const Mover& mover, int step) const {
    const Box before = mover.After(step), after = mover.After(step + 1);
    const double reach = hero_.box.size.height / 2;
    return {std::min(before.Top(), after.Top()) - reach, std::max(before.Bottom(), after.Bottom()) + reach};
}

std::optional<Forecast::Move> Forecast::Advance(Pose pose, int step, bool jump) const {
    const Slice& slice = slices_[step];
    const double from = pose.y;
    if (jump) pose = {from, -Hero::JumpVelocity, pose.jumps - 1};
    const double gain = gravity_ * kStepTime;
    pose.y += (pose.vy + gain * kGainShare) * kStepTime;
    pose.vy += gain;

    if (pose.y < highest_) pose = {highest_, 0, pose.jumps};
    for (const Floor& floor : slice.floors) {
        if (pose.y < floor.y) continue;
        if (from > floor.y - floor.vy * kStepTime + kMargin) return std::nullopt;
        pose = {floor.y, floor.vy, kJumps};
    }
    if (pose.y > lowest_) return std::nullopt;

    const auto count = [&](const std::vector<Span>& spans, double margin) {
        return static_cast<int>(std::ranges::count_if(
            spans, [&](const Span& span) { return span.Holds(from, margin) || span.Holds(pose.y, margin); }));
    };
    if (count(slice.deadly, kMargin) > 0) return std::nullopt;
    return Move{pose, count(slice.coins, 0),
                pose.y > lowest_ - kElbowRoom || count(slice.close, kElbowRoom) > 0};
}

}  // namespace orvik
