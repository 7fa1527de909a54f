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
constexpr double kSinking = 0.25;   // how deep he rests in a floor
constexpr double kElbowRoom = 10;   // nearer than this is a close shave
constexpr double kFatalDepth = 48;  // below the stage
constexpr double kGapGrowth = 20;   // the next gap may be this much wider
constexpr double kUnseenWidth = 2000;

// Where a threat starts, from its alert sign.
constexpr Box kThreatFromSign{{105, 0}, {50, 40}};

// The number of the enemy whose deadly side this is, or 0.
int EnemyOf(const Mover& danger, const std::vector<StompLine>& lines) {
    const auto found = std::ranges::find_if(lines, [&](const StompLine& line) {
        return line.velocity == danger.velocity && std::abs(line.box.Left() - danger.box.Left()) < kElbowRoom;
    });
    return found == lines.end() ? 0 : static_cast<int>(found - lines.begin()) + 1;
}

// The platform to come is expected to enter at the height where the last one did, and to drift like it.
Mover UnseenFloor(const Mover& last, double gap, const StageMetrics& stage) {
    const double left = std::max(last.box.Right() + gap + kGapGrowth, stage.RightEdge());
    const double seconds_behind = (left - last.box.Left()) / -last.velocity.x;
    const Vec2 centre{left + kUnseenWidth / 2, last.box.centre.y - last.velocity.y * seconds_behind};
    return {{centre, {kUnseenWidth, last.box.size.height}}, last.velocity};
}

}  // namespace

Forecast::Forecast(const Sight& sight, const Expectation& expected, int alert_age)
    : hero_(sight.hero),
      on_alert_(sight.alert),
      gravity_(sight.gravity),
      highest_(sight.ceiling.value_or(-std::numeric_limits<double>::infinity()) + hero_.box.size.height / 2),
      lowest_(sight.stage.H + kFatalDepth) {
    for (const Mover& floor : sight.floors) AddFloor(floor);
    if (!sight.floors.empty() && sight.floors.back().velocity.x < 0)
        AddFloor(UnseenFloor(sight.floors.back(), expected.gap, sight.stage));
    for (int enemy = 0; const StompLine& line : sight.stomp_lines) AddFloor(line, ++enemy, line.is_ground);
    for (const Mover& danger : sight.dangers) {
        const int enemy = EnemyOf(danger, sight.stomp_lines);
        for (int step = 0; step < kSteps; ++step) AddDanger(danger, step, enemy);
    }
    if (sight.alert)
        AddAlert(*sight.alert, std::max(expected.launch_wait - alert_age, 0), expected.threat_speed);
    for (const Mover& coin : sight.coins) AddCoin(coin);
}

// Until it is well under the hero, a floor is a wall: one bump into it and he slides back for good. A stomp
// line that is nearly past is not to be trusted either.
void Forecast::AddFloor(const Mover& floor, int enemy, bool is_ground) {
    for (int step = 0; step < kSteps; ++step) {
        const bool arrived = floor.After(step).Left() < hero_.After(step).Right() - kMargin;
        const double y = floor.After(step + 1).Top() - hero_.box.size.height / 2 + kSinking;
        if (arrived && Apart(floor, step + 1) < -kMargin)
            slices_[step].floors.push_back({.span = SpanOf(floor, step, enemy),
                                            .y = y,
                                            .vy = floor.velocity.y,
                                            .is_ground = is_ground,
                                            .is_ending = Apart(floor, step + 2) > -kMargin});
        else if (!arrived || enemy != 0)
            AddDanger(floor, step, enemy);
    }
}

void Forecast::AddDanger(const Mover& danger, int step, int enemy) {
    const double apart = std::min(Apart(danger, step), Apart(danger, step + 1));
    if (apart < kMargin) slices_[step].deadly.push_back(SpanOf(danger, step, enemy));
    if (apart < kElbowRoom) slices_[step].close.push_back(SpanOf(danger, step, enemy));
}

void Forecast::AddAlert(Vec2 sign, int wait, double speed) {
    Mover threat{{sign + kThreatFromSign.centre, kThreatFromSign.size}, {speed, 0}};
    threat.box = threat.After(-wait);
    for (int step = wait; step < kSteps; ++step)
        if (Apart(threat, step) < kElbowRoom) slices_[step].feared.push_back(SpanOf(threat, step));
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

Forecast::Span Forecast::SpanOf(const Mover& mover, int step, int enemy) const {
    const Box before = mover.After(step), after = mover.After(step + 1);
    const double reach = hero_.box.size.height / 2;
    return {std::min(before.Top(), after.Top()) - reach, std::max(before.Bottom(), after.Bottom()) + reach,
            enemy};
}

std::optional<Forecast::Move> Forecast::Advance(Pose pose, int step, bool jump) const {
    const Slice& slice = slices_[step];
    const double from = pose.y;
    if (jump) {
        pose.vy = -Hero::JumpVelocity;
        --pose.jumps;
    }
    const double gain = gravity_ * kStepTime;
    pose.y += (pose.vy + gain * kGainShare) * kStepTime;
    pose.vy += gain;
    if (pose.y < highest_) pose = {highest_, 0, pose.jumps, pose.felled};

    const auto touches = [&](const Span& span, double margin) {
        return (span.enemy == 0 || span.enemy != pose.felled) && std::max(from, pose.y) > span.top - margin &&
               std::min(from, pose.y) < span.bottom + margin;
    };
    int close_shaves = 0;
    for (const Floor& floor : slice.floors) {
        if (pose.y < floor.y || !touches(floor.span, kMargin)) continue;
        if (from > floor.y - floor.vy * kStepTime + kMargin) return std::nullopt;
        close_shaves += floor.is_ending && pose.jumps < kJumps;
        pose = {floor.y, floor.vy, floor.is_ground ? kJumps : pose.jumps,
                floor.span.enemy != 0 ? floor.span.enemy : pose.felled};
    }

    const auto count = [&](const std::vector<Span>& spans, double margin) {
        return static_cast<int>(
            std::ranges::count_if(spans, [&](const Span& span) { return touches(span, margin); }));
    };
    if (pose.y > lowest_ || count(slice.deadly, kMargin) > 0) return std::nullopt;
    close_shaves += count(slice.close, kElbowRoom) + (pose.y > lowest_ - kElbowRoom);
    return Move{pose, count(slice.coins, 0), close_shaves, count(slice.feared, kMargin)};
}

}  // namespace orvik
