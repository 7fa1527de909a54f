#include "support/test_player.h"

#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

constexpr int kPlanLife = 24;     // steps; the rest of a plan only shows that there is a way on
constexpr double kOffCourse = 1;  // stage units
constexpr double kThumbInset = 40;

}  // namespace

void TestPlayer::Step() {
    const std::optional<Sight> sight = LookAtRun(game_);
    sight && !sight->over ? Play(*sight) : game_.Step();
}

TestPlayer::Outcome TestPlayer::PlayTo(double metres) {
    const int run = game_.app.engine.SceneSerial();
    Outcome outcome;
    while (game_.app.engine.SceneSerial() == run) {
        const std::optional<Sight> sight = LookAtRun(game_);
        if (!sight) break;
        outcome.distance = sight->distance;
        if (sight->over) break;
        if (sight->distance >= metres) return {sight->distance, true};
        Play(*sight);
    }
    return outcome;
}

void TestPlayer::Play(const Sight& sight) {
    if (played_until_ != Now()) {
        intent_.reset();
        jumped_from_.reset();
        jumps_ = 0;
    }
    CountJumps(sight);
    if (!IntentHolds(sight)) Think(sight);

    jumped_from_.reset();
    if (intent_->plan.jumps[IntentAge()]) {
        game_.QueueTap({sight.stage.X0 + kThumbInset, sight.stage.H / 2});
        jumped_from_ = sight.hero.box.centre;
    }
    game_.Step();
    played_until_ = Now();
}

// A touch costs nothing while the world stands still for a cut-in.
void TestPlayer::CountJumps(const Sight& sight) {
    if (jumped_from_ && jumped_from_ != sight.hero.box.centre) jumps_ = std::max(jumps_ - 1, 0);
    if (sight.HeroStands()) jumps_ = Forecast::kJumps;
}

bool TestPlayer::IntentHolds(const Sight& sight) const {
    if (!intent_ || IntentAge() >= std::min<int>(kPlanLife, intent_->plan.poses.size())) return false;
    const Pose& expected = intent_->plan.poses[IntentAge()];
    return std::abs(expected.y - sight.hero.box.centre.y) < kOffCourse && expected.jumps <= jumps_ &&
           sight.FollowsFrom(intent_->sight, IntentAge());
}

void TestPlayer::Think(const Sight& sight) {
    const Forecast forecast(sight);
    Pose pose{sight.hero.box.centre.y, sight.hero.velocity.y, jumps_};
    Plan plan = FindPlan(forecast, pose, Now());
    // With nothing to lose, he tries a jump that he may not have.
    if (!plan.IsSafe() && pose.jumps == 0) {
        pose.jumps = 1;
        if (Plan gamble = FindPlan(forecast, pose, Now()); gamble.IsSafe()) plan = std::move(gamble);
    }
    intent_ = Intent{std::move(plan), sight, Now()};
}

}  // namespace orvik
