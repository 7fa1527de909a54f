/*
 * Looks for a good series of jumps by growing many paths through the forecast side by side, one
 * step at a time. Each path goes on without a jump and, on certain steps, also with one; those
 * that the hero does not survive drop out. Thinning keeps their number down, and the worthiest
 * path left is replayed into a plan.
 */
#include "support/plan.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace orvik {
namespace {

// How closely a search looks.
struct Grain {
    int beat;              // a jump is tried at every so many steps
    double height, speed;  // poses that differ by less are taken for one
};
constexpr Grain kCoarse{3, 8, 90}, kFine{1, 3, 30};

// What a step is worth.
constexpr double kCoinWorth = 3;  // but nothing during an alert
constexpr double kCloseShaveCost = 40;
constexpr double kFearedHitCost = 200;
constexpr double kJumpCost = 2;
// Charged at every step, so it adds up: ten steps cost 30 with no jump in hand, but 5 with one.
constexpr double kEmptyHandCost[Forecast::kJumps + 1] = {3, 0.5, 0};  // by the jumps in hand

struct Path {
    Pose pose;
    double worth = 0;
    std::bitset<Forecast::kSteps> jumps;
};

void Extend(const Forecast& forecast, const Path& path, int step, bool jump, std::vector<Path>& paths) {
    const std::optional<Forecast::Move> move = forecast.Advance(path.pose, step, jump);
    if (!move) return;
    const double worth = (forecast.IsOnAlert() ? 0 : kCoinWorth) * move->coins -
                         kCloseShaveCost * move->close_shaves - kFearedHitCost * move->feared_hits -
                         kJumpCost * jump - kEmptyHandCost[move->pose.jumps];
    paths.push_back({move->pose, path.worth + worth, path.jumps});
    paths.back().jumps[step] = jump;
}

// Of the paths that have come to the same pose, only the best goes on.
void Thin(std::vector<Path>& paths, const Grain& grain) {
    std::vector<std::tuple<int, double, const Path*>> ranked;
    for (const Path& path : paths) {
        const int height = static_cast<int>(std::floor(path.pose.y / grain.height));
        const int speed = static_cast<int>(std::floor(path.pose.vy / grain.speed));
        // The cell packs height, speed and jumps into one number; jumps stay below 4. On the
        // coarse grain, y 100, vy -200 and 1 jump give (12 * 256 - 3) * 4 + 1 = 12277. Worth is
        // negated so that the best path sorts first in its cell.
        ranked.emplace_back((height * 256 + speed) * 4 + path.pose.jumps, -path.worth, &path);
    }
    std::ranges::sort(ranked);
    std::vector<Path> kept;
    std::optional<int> previous;
    for (const auto& [cell, cost, path] : ranked)
        if (std::exchange(previous, cell) != cell) kept.push_back(*path);
    // `ranked` points into `paths`, so they can be replaced only now.
    paths = std::move(kept);
}

// A path holds no poses, so they are worked out again here. Surviving all 90 steps gives 91 poses
// with the start, which is what IsSafe looks for.
Plan Retrace(const Forecast& forecast, Pose start, const Path& path) {
    Plan plan{path.jumps, {start}};
    for (int step = 0; step < Forecast::kSteps; ++step) {
        const auto move = forecast.Advance(plan.poses.back(), step, plan.jumps[step]);
        if (!move) break;
        plan.poses.push_back(move->pose);
        plan.meets_threat |= move->feared_hits > 0;
    }
    return plan;
}

Plan Search(const Forecast& forecast, Pose start, Steps now, const Grain& grain) {
    std::vector<Path> paths{{start, 0, {}}}, longer;
    for (int step = 0; step < Forecast::kSteps; ++step) {
        // With a beat of 3, a search at game step 100 tries steps 2, 5 and 8, and one at 101 tries
        // 1, 4 and 7: both mean 102, 105 and 108. Step 0 is added so that he can always jump at
        // once.
        const bool on_beat = step == 0 || (now.count() + step) % grain.beat == 0;
        longer.clear();
        for (const Path& path : paths) {
            Extend(forecast, path, step, false, longer);
            // Advance takes a jump away without asking if one is left, and Extend uses the count
            // as an index, so it must not fall below 0.
            if (on_beat && path.pose.jumps > 0) Extend(forecast, path, step, true, longer);
        }
        // `paths` still holds those that lived longest, so it is never empty below.
        if (longer.empty()) break;
        paths.swap(longer);
        // Off the beat no path splits in two, so there is nothing new to thin.
        if (on_beat) Thin(paths, grain);
    }
    return Retrace(forecast, start, *std::ranges::max_element(paths, {}, &Path::worth));
}

}  // namespace

Plan FindPlan(const Forecast& forecast, Pose start, Steps now) {
    Plan plan = Search(forecast, start, now, kCoarse);
    return plan.IsSafe() ? plan : Search(forecast, start, now, kFine);
}

}  // namespace orvik
