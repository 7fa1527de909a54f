/*
 * Builds the world select screen and decides where a tap on a row leads. The rows start beyond the
 * left edge, dimmed where IsOpen says no, and Moveit slides them in; level1 and backOk stay false
 * until the last has arrived, so earlier taps do nothing. Playlvl then passes an open world to
 * Enter and one not yet paid for to AskJed, which holds backOk down until TButton raises it again.
 */
#include "menus/level_select.h"

#include "app/router/route_code.h"
#include "menus/world_terms.h"

namespace orvik {
namespace {

// Enter reads this at world - 1, so the names must stay in world order.
constexpr std::array<std::string_view, kWorldCount> kRuns{"game", "game2", "game3", "game4", "game5"};

constexpr Size kRowSize{853, 64};
constexpr double kLockedAlpha = 0.5;
constexpr Milliseconds kSlideTime = 500ms;
constexpr Milliseconds kRowLag = 100ms;  // each row takes this much longer than the one above
constexpr double kStripInset = 25;
constexpr double kStripClearance = 30;  // the rows take no tap left of this far beyond the strip's middle

}  // namespace

LevelSelect::LevelSelect(App& owner) : GameScene(owner) {
    Stores& stores = app.stores;
    WriteRouteCode(stores, RouteCode::LevelSelect);
    stores.World.DefaultToZero();
    stores.WorldP.DefaultToZero();
    for (ValueStore* store : {&stores.money, &stores.talkOver, &stores.talkOver2}) store->DefaultToZero();
    app.ads.PreLoad();

    AddRows();
    back = Root().AddText(
        "< ", {.size = 20, .at = {Stage().X0 - kStripInset, Stage().H / 2}, .stretch = {30, 1000}});
    back->OnTap([this](Vec2 at) {
        MenuS(at);
        return false;
    });
    jed_.emplace(
        *this, [this] { TButton(); }, [this](int world) { BuyLevel(world); });
    WorldLock();
    Moveit();
}

void LevelSelect::AddRows() {
    for (int world = 1; world <= kWorldCount; ++world) {
        // The centres lie at y = 32, 96, 160, 224 and 288, so the five rows stack without a gap.
        Row(world) =
            Root().AddImage("lvl" + std::to_string(world) + ".png",
                            {.size = kRowSize, .at = {-Stage().W / 2, (world - 0.5) * kRowSize.height}});
        Row(world)->OnTap([this, world](Vec2 at) {
            Playlvl(world, at);
            return true;
        });
    }
}

bool LevelSelect::IsOpen(int world) const {
    return world < kFirstLockedWorld ||
           (app.stores.World[world].Get() == 1 && app.stores.WorldP[world].Get() == 1);
}

void LevelSelect::WorldLock() {
    for (int world = 1; world <= kWorldCount; ++world) Row(world)->SetAlpha(IsOpen(world) ? 1 : kLockedAlpha);
}

void LevelSelect::Moveit() {
    // Row 1 takes 500 ms and row 5 takes 900 ms, so the last row arrives last and its callback can
    // speak for the others.
    for (int world = 1; world <= kWorldCount; ++world)
        Tween(*Row(world), {.x = Stage().W / 2}, kSlideTime + (world - 1) * kRowLag, [this, world] {
            if (world == kWorldCount) Accessit();
        });
}

void LevelSelect::Accessit() {
    level1 = backOk = true;
    Tween(*back, {.x = Stage().X0 + kStripInset}, kSlideTime);
}

void LevelSelect::MenuS(Vec2 at) {
    if (backOk && at.y >= 0) ShowScene("menu", Effect::Crossfade);
}

void LevelSelect::Playlvl(int world, Vec2 at) {
    const bool acts = world == 1 ? level1 : backOk;
    // The strip's place is read at each tap because it may still be sliding; once it rests at X0 +
    // 25, the rows act from X0 + 55 on.
    if (!acts || at.x < back->X() + kStripClearance) return;
    if (IsOpen(world))
        Enter(world);
    else if (app.stores.WorldP[world].Get() == 0)
        AskJed(world);
}

void LevelSelect::Enter(int world) {
    // The story sets this flag when it is entered, so the next tap on the row goes straight to the
    // run.
    if (world == 1 && app.stores.talkOver.Get() == 0)
        ShowScene("talk", Effect::Flip);
    else if (world == kWorldCount && app.stores.talkOver2.Get() == 0)
        ShowScene("talkFinal1", Effect::Fade);
    else
        ShowScene(kRuns.at(world - 1), Effect::Fade);
}

void LevelSelect::AskJed(int world) {
    backOk = false;
    // The required run comes before the price. With that done, 4999 coins for world 2 bring
    // JedInfoNE and 5000 bring the offer.
    if (app.stores.World[world].Get() != 1)
        jed_->JedInfo(world);
    else if (app.stores.money.Get() < LevelP(world))
        jed_->JedInfoNE(world);
    else
        jed_->JedInfoP(world);
}

void LevelSelect::BuyLevel(int world) {
    // Nothing here compares the coins with the price; that is left to AskJed, which makes the
    // offer only when they suffice.
    app.stores.money.Add(-LevelP(world));
    PlaySound(app.sounds.RegisterSFX);
    app.stores.WorldP[world].Set(1);
    ShowScene("basementReload", Effect::Crossfade);
}

}  // namespace orvik
