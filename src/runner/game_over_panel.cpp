/*
 * Builds the result box of a run and lets a tap leave once the box has settled. The constructor
 * collects the box and its texts in pieces_, then Grow scales them all from 0.1 to 1.5 and back to
 * 1; when that ends, MenuB opens the tap handler on the overlay. The callbacks hold `this`, so the
 * panel must outlive them.
 */
#include "runner/game_over_panel.h"

#include "runner/hud.h"

namespace orvik {
namespace {

constexpr Color kGrey{0.4, 0.4, 0.4};

}  // namespace

GameOverPanel::GameOverPanel(Run& run, double best, const Currency& currency, Callback SceneChange)
    : run_(run) {
    const Vec2 centre = run.stage.Centre();
    Gray = run.root.AddRect({.size = {2000, 2000}, .at = centre, .color = kGrey, .alpha = 0.5});
    Gray->OnTap([this, leave = std::move(SceneChange)] {
        // Taps in the first 800 ms or so, while the two scalings run, are ignored.
        if (MenuB) leave();
    });
    const Handle<Rect> Box = run.root.AddRect({.size = {300, 200}, .at = centre, .color = kBlack});
    // First in the list, so that ToFront raises it before the texts and they stay on top.
    pieces_.push_back(Box);

    const auto coins = [&](double amount) { return currency.before + WholeNumber(amount) + currency.after; };
    const std::pair<std::string, TextDef> texts[] = {
        {"-Game Over-", {.size = 20, .at = {0, -70}}},
        {"Best:", {.at = {80, -40}}},
        {coins(run.stores.money.Get()), {.at = {0, 65}, .color = kCoinYellow}},
        {"Stash:", {.at = {0, 45}}},
        {coins(run.RunCoins), {.at = {0, 25}, .color = kCoinYellow}},
        {"Collected:", {.at = {0, 5}}},
        {Metres(best), {.at = {48, -20}, .anchor = kAnchorLeft}},
        {Metres(run.RunDistance), {.at = {-117, -20}, .anchor = kAnchorLeft}},
        {"Score:", {.at = {-80, -40}}},
        {"(Touch to Continue)", {.size = 8, .at = {0, 85}, .color = kGrey, .alpha = 0.8}},
    };
    for (auto [text, def] : texts) {
        def.at = centre + def.at;
        pieces_.push_back(run.root.AddText(text, def));
    }
    Grow();
}

void GameOverPanel::Grow() {
    for (const auto& piece : pieces_) piece->SetScale(0.1);
    const auto SwitchT = [this] { MenuB = true; };
    const auto Shrink = [this, SwitchT] { ScaleAll(1, SwitchT); };
    ScaleAll(1.5, Shrink);
}

void GameOverPanel::ScaleAll(double scale, Callback completion) {
    // Only the last of the 11 pieces carries the completion; otherwise the next step would start
    // 11 times.
    for (const auto& piece : pieces_)
        run_.scene.Tween(*piece, {.scale = scale}, 400ms, piece == pieces_.back() ? completion : Callback());
}

void GameOverPanel::ToFront() {
    Gray->ToFront();
    for (const auto& piece : pieces_) piece->ToFront();
}

}  // namespace orvik
