/*
 * Stages the pause before a ride as timed steps, each of which sets the next one in next_step_.
 * Play holds the run and shrinks the hero, BoardMove brings in the banner, and DelayBoard lets the
 * hero return while the banner leaves. The run stays held until the script's on_done releases it.
 * The pieces are made once, unseen, and are parked again after a ride for the next.
 */
#include "runner/ride_cut_in.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr double kHeight = 0.8;  // of the banner, as a share of the stage's
constexpr double kTiny = 0.01;
constexpr double kOffLeft = -200, kOffRight = 700;
constexpr Milliseconds kVanish = 200ms, kStay = 1200ms, kSweepIn = 500ms;

}  // namespace

RideCutIn::RideCutIn(Run& run, Hero& hero, const std::vector<std::string_view>& names, double font_size)
    : run_(run),
      hero_(hero),
      Charge(run, {.file = "chargeback.png", .height = kHeight, .K = 500, .alpha = 0}) {
    const double y = kHeight * run.stage.H;
    ChargeHead = run.root.AddImage("charge.png",
                                   {.size = Size{121, 100}, .at = {-150, y - 12}, .alpha = kUnseenAlpha});
    for (const std::string_view name : names) {
        names_.push_back(
            run.root.AddText(name, {.size = font_size, .at = {5, y}, .color = kBlack, .alpha = 0}));
        names_.back()->SetScale(kTiny);
    }
}

void RideCutIn::Play(Script script) {
    // Kept for the whole cut-in: later steps read its callbacks, and ChargeBoard finds the text to
    // show by its name.
    script_ = std::move(script);
    run_.BoardActive = true;
    run_.Hold();
    run_.scene.Tween(hero_.GetSprite(), {.alpha = 0, .scale = kTiny}, kVanish);
    run_.scene.PlaySound(run_.sounds.Warp3SFX);
    ChargeF();
    // The steps come at 0, 200 and 1400 ms, and on_done follows after a further CutInReturn.
    next_step_ = run_.scene.After(kVanish, [this] { BoardMove(); });
}

void RideCutIn::BoardMove() {
    ChargeBoardF();
    next_step_ = run_.scene.After(kStay, [this] { DelayBoard(); });
}

void RideCutIn::DelayBoard() {
    run_.scene.Tween(hero_.GetSprite(), {.alpha = 1, .scale = 1}, run_.settings.CutInReturn);
    run_.scene.PlaySound(run_.sounds.Warp2SFX);
    if (script_.on_return) script_.on_return();
    ChargeBoardoff();
    next_step_ = run_.scene.After(run_.settings.CutInReturn, script_.on_done);
}

void RideCutIn::ChargeF() {
    FadeStreaks(1, kSweepIn);
}

void RideCutIn::ChargeBoardF() {
    run_.scene.Tween(ChargeBoard(), {.x = script_.name_x, .alpha = 1, .scale = 1}, kSweepIn);
    run_.scene.Tween(*ChargeHead, {.x = 100, .alpha = 1}, kSweepIn);
}

void RideCutIn::ChargeBoardoff() {
    run_.scene.Tween(ChargeBoard(), {.x = kOffRight}, 100ms);
    // Parking hangs on the slower of the two tweens: the name is out after 100 ms, the head after
    // 300, so the head isn't pulled back halfway.
    run_.scene.Tween(*ChargeHead, {.x = kOffRight, .alpha = 0}, 300ms, [this] { MoveBackBoard(); });
}

void RideCutIn::MoveBackBoard() {
    for (DisplayObject* piece : std::initializer_list<DisplayObject*>{&ChargeBoard(), &*ChargeHead}) {
        piece->SetX(kOffLeft);
        piece->SetAlpha(0);
    }
    FadeStreaks(0, 100ms);
}

void RideCutIn::Abort() {
    // With no step pending there is nothing to undo.
    if (!next_step_.IsRunning()) return;
    next_step_.Cancel();
    hero_.GetSprite().SetAlpha(1);
    hero_.GetSprite().SetScale(1);
    MoveBackBoard();
}

void RideCutIn::ToFront() {
    Charge.ToFront();
    ChargeHead->ToFront();
    for (const Handle<Text>& name : names_) name->ToFront();
}

void RideCutIn::FadeStreaks(double alpha, Milliseconds time) {
    for (const Handle<Image>& streak : Charge.Copies()) run_.scene.Tween(*streak, {.alpha = alpha}, time);
}

Text& RideCutIn::ChargeBoard() const {
    return **std::ranges::find_if(names_,
                                  [this](const auto& name) { return name->GetText() == script_.name; });
}

}  // namespace orvik
