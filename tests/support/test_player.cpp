#include "support/test_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace orvik {
namespace {

constexpr int kPlanLife = 24;     // steps; the rest of a plan only shows that there is a way on
constexpr double kOffCourse = 1;  // stage units
constexpr double kThumbInset = 40;
constexpr Milliseconds kPatience = 10s;  // far longer than any cut-in

}  // namespace

void TestPlayer::Step() {
    const std::optional<Sight> sight = LookAtRun(game_);
    if (sight && !sight->over) return Play(*sight);
    game_.Step();
}

TestPlayer::Outcome TestPlayer::PlayTo(double metres) {
    const int run = game_.app.engine.SceneSerial();
    Outcome outcome;
    Steps last_gain = Now();
    while (game_.app.engine.SceneSerial() == run) {
        const std::optional<Sight> sight = LookAtRun(game_);
        if (!sight) break;
        if (std::exchange(outcome.distance, sight->distance) != sight->distance) last_gain = Now();
        if (sight->over) break;
        if (sight->distance >= metres) return {sight->distance, true};
        if (Now() - last_gain > kPatience) throw std::runtime_error("the run has come to a standstill");
        Play(*sight);
    }
    return outcome;
}

void TestPlayer::Play(const Sight& sight) {
    if (last_ && Age(*last_) == 1)
        Follow(last_->sight, sight);
    else
        TakeOver();
    if (sight.HeroStands()) jumps_ = Forecast::kJumps;
    if (!PlanHolds(sight)) Think(sight);

    touched_ = plan_.jumps[Age(*planned_)];
    if (touched_) game_.QueueTap({sight.stage.X0 + kThumbInset, sight.stage.H / 2});
    last_ = {sight, Now()};
    game_.Step();
}

// Someone else has had the game since the last step that he played.
void TestPlayer::TakeOver() {
    planned_.reset();
    jumps_.reset();
    alert_age_ = 0;
}

// Keeps count of what cannot be seen. A touch costs nothing while the world stands still for a cut-in.
void TestPlayer::Follow(const Sight& before, const Sight& sight) {
    if (touched_ && sight.hero.box.centre != before.hero.box.centre)
        jumps_ = std::max(jumps_.value_or(0) - 1, 0);
    if (sight.HeroBounced(before) && !touched_) jumps_ = Forecast::kJumps;
    if (before.alert && !sight.alert && !sight.dangers.empty()) {
        expected_.launch_wait = alert_age_;
        expected_.threat_speed = sight.dangers.back().velocity.x;
    }
    if (const auto& floors = sight.floors; floors.size() > 1)
        expected_.gap = floors.back().box.Left() - floors[floors.size() - 2].box.Right();
    alert_age_ = sight.alert && before.alert ? alert_age_ + 1 : 0;
}

bool TestPlayer::PlanHolds(const Sight& sight) const {
    if (!planned_ || Age(*planned_) >= std::min<int>(kPlanLife, plan_.poses.size())) return false;
    const Pose& expected = plan_.poses[Age(*planned_)];
    return std::abs(expected.y - sight.hero.box.centre.y) < kOffCourse &&
           expected.jumps == jumps_.value_or(expected.jumps) &&
           sight.FollowsFrom(planned_->sight, Age(*planned_));
}

void TestPlayer::Think(const Sight& sight) {
    const Forecast forecast(sight, expected_, alert_age_);
    const auto plan_with = [&](int jumps) {
        return FindPlan(forecast, {sight.hero.box.centre.y, sight.hero.velocity.y, jumps}, Now());
    };
    plan_ = plan_with(jumps_.value_or(0));
    // With nothing to lose, he counts on a jump that he may not have.
    if (!jumps_ && !plan_.IsSafe()) plan_ = plan_with(1);
    planned_ = {sight, Now()};
}

}  // namespace orvik
