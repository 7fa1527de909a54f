/*
 * Builds a room from its description and turns taps into dialogues, purchases and changes of
 * scene. A tap on a slot looks up the pair's state, shuts the slots and opens a message or a
 * question. A message ends by timer and a question by its answer; after a message or a "No" the
 * slots open again once the fade is over. A "Yes" changes the stores and reloads the scene, so
 * that padlocks, door and balance are built from the new values.
 */
#include "basement/basement.h"

#include "basement/shoe_state.h"

namespace orvik {
namespace {

constexpr Milliseconds kMessageTime = 2000ms;
constexpr TextDef kExit{.size = 30, .at = {458, 160}, .stretch = {65, 65}};
constexpr double kDimmedExit = 0.3;
constexpr Vec2 kCoinsFromCorner{50, 20};
constexpr Color kGold{1, 1, 0};

}  // namespace

// The members read the stores before OpenStores runs, which works because a missing value reads as
// 0. They also read room_, which must therefore be declared ahead of them.
Basement::Basement(App& owner, BasementRoom room)
    : GameScene(owner),
      room_(std::move(room)),
      closet_(*this, room_),
      view_(*this, room_),
      jed_(*this, room_) {
    app.ads.PreLoad();
    OpenStores();
    if (room_.menuExit) AddExit();
    TextShow2 = AboveRoot().AddText("$" + WholeNumber(app.stores.money.Get()),
                                    {.size = 12, .at = Stage().Origin() + kCoinsFromCorner, .color = kGold});

    closet_.OnSlotTap([this](const Slot& slot) { showShoe(slot); });
    closet_.OnDoorTap([this] { moveCabin(); });
    jed_.to_buy.Agree->OnTap([this] { BuyitShoe(); });
    jed_.to_put_on.Agree->OnTap([this] { PutOnShoe(); });
    jed_.to_buy.Disagree->OnTap([this] { NoShoe(); });
    jed_.to_put_on.Disagree->OnTap([this] { NoShoe(); });
}

void Basement::OpenStores() {
    Stores& stores = app.stores;
    for (ValueStore* store : {&stores.shoeChange, &stores.money, &stores.eggbox}) store->DefaultToZero();
    stores.shoe.DefaultToZero();
    WriteRouteCode(stores, room_.entryCode);
}

void Basement::AddExit() {
    TextShow = AboveRoot().AddText(">", kExit);
    TextShow->OnTap([this] { FrontM(); });
}

void Basement::showShoe(const Slot& slot) {
    if (!ButtonWork2) return;
    if (slot.pair == kEggPair) {
        app.stores.eggbox.Set(1);
        closet_.EggAppear();
    }
    const std::optional<ShoeState> state = StateOf(app.stores, slot.pair);
    // A number outside the known ones leaves the tap without a dialogue, before the slots are
    // shut.
    if (!state) return;

    ButtonWork2 = false;
    // A worn pair is not held up, so BackB stays true and the exits go on working during its
    // message.
    if (state != ShoeState::Worn) ShoeBig(slot);
    if (state == ShoeState::Worn) {
        jed_.SayWorn();
        CloseSoon();
    } else if (state == ShoeState::Owned) {
        jed_.AskToPutOn(slot.pair);
    } else if (app.stores.money.Get() >= slot.price) {
        jed_.AskToBuy(slot.pair);
    } else {
        jed_.SayShortfall(slot.pair);
        CloseSoon();
    }
}

void Basement::CloseSoon() {
    After(kMessageTime, [this] { hideTxt(); });
}

void Basement::ShoeBig(const Slot& slot) {
    view_.ShoeBig(slot);
    if (TextShow) TextShow->SetAlpha(kDimmedExit);
}

void Basement::hideTxt() {
    view_.ShoeBigDis();
    if (TextShow) TextShow->SetAlpha(1);
    jed_.Hush([this] { ButtonWorkAgain2(); });
}

void Basement::BuyitShoe() {
    if (!ButtonWork()) return;
    // Read before ShoeBigDis, which clears Jordy. The slot itself lives in room_, so the reference
    // stays good.
    const Slot& slot = *view_.Jordy();
    app.stores.money.Add(-slot.price);
    PlaySound(app.sounds.RegisterSFX);
    view_.ShoeBigDis();
    WearAndRebuild(slot.pair);
}

void Basement::PutOnShoe() {
    if (ButtonWork()) WearAndRebuild(view_.Jordy()->pair);
}

void Basement::NoShoe() {
    if (ButtonWork()) hideTxt();
}

// A scene that has asked to be left gets no more input, so nothing here can happen twice.
void Basement::WearAndRebuild(int pair) {
    WearShoe(app.stores, pair);
    closet_.checkCoord();
    jed_.Hush();
    ShowScene("basementReload", Effect::Crossfade);
}

void Basement::FrontM() {
    if (BackB()) ShowScene("menu", Effect::Crossfade);
}

void Basement::moveCabin() {
    if (BackB()) ShowScene("basementChange", Effect::Crossfade);
}

}  // namespace orvik
