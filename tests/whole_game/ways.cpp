/*
 * Finds the way through the game by what is on the screen. MoveOn looks for a text that leads on,
 * then falls back on a fixed spot for certain scenes, and otherwise just waits, which is how a run
 * comes to its end. MoveOnTo repeats it until the wanted scene shows or ten minutes have passed on
 * the game's own clock.
 */
#include "whole_game/ways.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr Vec2 kDoorOfRoom2{465, 100};
constexpr double kRowHeight = 64;

}  // namespace

std::string RunOf(int world) {
    return world == 1 ? "game" : "game" + std::to_string(world);
}

bool IsRun(std::string_view scene) {
    return scene.find("game") != std::string_view::npos;
}

void MoveOn(Harness& game) {
    const std::string scene = game.SceneName();
    // The first of these that is on the screen gets the tap, so their order matters when several
    // are.
    constexpr std::string_view kWaysBack[] = {"No", "(Touch to Continue)", "<", "< ", ">"};
    const auto way_back = std::ranges::find_if(kWaysBack, [&](auto text) { return !!game.FindText(text); });

    if (way_back != std::end(kWaysBack))
        game.TapText(*way_back);
    else if (scene == "basement2")
        game.Tap(kDoorOfRoom2);
    else if (scene.starts_with("talk") || scene == "fake")
        game.Tap(game.Stage().Centre());
    game.StepUntil([&] { return game.SceneName() != scene; }, 250ms);
}

bool MoveOnTo(Harness& game, std::string_view scene) {
    const Steps limit = game.app.engine.Now() + StepsUntil(10min);
    while (game.SceneName() != scene && game.app.engine.Now() < limit) MoveOn(game);
    return game.SceneName() == scene;
}

void Choose(Harness& game, std::string_view text) {
    game.StepUntil([&] { return game.FindText(text) && game.FindText(text)->Alpha() == 1; });
    game.TapText(text);
}

void ChooseWorld(Harness& game, int world) {
    game.Wait(1s);
    // This is the middle of the row. World 3 lies at (3 - 0.5) * 64 = 160.
    game.Tap({game.Stage().W / 2, (world - 0.5) * kRowHeight});
}

}  // namespace orvik
