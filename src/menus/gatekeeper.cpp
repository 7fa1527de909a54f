/*
 * Makes the texts of all locked worlds in advance and afterwards only moves and fades them.
 * JedInfoP and Tell hand their texts to Open, which raises the portrait, fades the speech in and
 * calls back; ByeJed undoes this. Between the two, words_ remembers which texts to fade out, and
 * RejectBut tells whether an answer counts.
 */
#include "menus/gatekeeper.h"

#include "app/jed_dialog.h"
#include "menus/world_terms.h"

namespace orvik {
namespace {

constexpr Milliseconds kMoveTime = 500ms;
constexpr Milliseconds kReadingTime = 4000ms;
constexpr double kDimmed = 0.6;
constexpr double kParkedY = 2 * kContent.height;
constexpr double kMessageSize = 8, kOfferSize = 7;
constexpr Vec2 kMessageOffset{13, 2};

// A shortfall of five digits makes a row as wide as the paper, which fits only in the very middle of it.
Vec2 ShortfallOffset(double shortfall) {
    // With a price of 12000 and 1500 in hand the shortfall is 10500, so x is 10; at 9999 it is
    // still 13.
    return shortfall > 9999 ? Vec2{10, kMessageOffset.y} : kMessageOffset;
}

}  // namespace

Gatekeeper::Gatekeeper(GameScene& scene, Callback on_closed, std::function<void(int)> on_accepted)
    : scene_(scene), on_closed_(std::move(on_closed)), on_accepted_(std::move(on_accepted)) {
    const JedDialog look(scene);
    Gray = scene.Root().AddRect(
        {.size = {1000, 1000}, .at = scene.Stage().Centre(), .color = kBlack, .alpha = 0});
    Jead = look.AddPortrait();
    Jead->SetY(kParkedY);
    CommentBox = look.AddBox();

    // Creates the map's entries, which the loop below completes. Asking for a world outside this
    // range makes `at` throw.
    for (int world = kFirstLockedWorld; world <= kWorldCount; ++world)
        ComJText[world].requirement = look.AddMessage(ComJ(world), kMessageSize, kMessageOffset);

    OptionY = look.AddAnswer("Yes", {-20, 12});
    OptionY->OnTap([this] { Accept(); });
    OptionN = look.AddAnswer("No", {50, 12});
    OptionN->OnTap([this] { RejectB(); });

    const double money = scene.app.stores.money.Get();
    for (auto& [world, messages] : ComJText) {
        messages.shortfall =
            look.AddMessage(ComJNE(world, money), kMessageSize, ShortfallOffset(LevelP(world) - money));
        messages.offer = look.AddMessage(ComJE(world), kOfferSize, kMessageOffset);
    }
}

void Gatekeeper::JedInfoP(int world) {
    levelB = world;
    // The answers act only once he has risen; a tap before that does nothing.
    Open({ComJText.at(world).offer, OptionY, OptionN}, [this] { RejectBut = true; });
}

void Gatekeeper::Tell(const Handle<Text>& message) {
    // The reading time starts after the rise, so he begins to sink about 4500 ms after opening.
    Open({message}, [this] { scene_.After(kReadingTime, [this] { ByeJed(); }); });
}

void Gatekeeper::Open(std::vector<Handle<Text>> words, Callback on_risen) {
    words_ = std::move(words);
    scene_.Tween(*Gray, {.alpha = kDimmed}, kMoveTime);
    // Captures `on_risen` by value, because the tween ends long after Open has returned.
    scene_.Tween(*Jead, {.y = JedDialog(scene_).PortraitPlace().y}, kMoveTime, [this, on_risen] {
        FadeSpeech(1);
        on_risen();
    });
}

void Gatekeeper::FadeSpeech(double alpha) {
    scene_.Tween(*CommentBox, {.alpha = alpha}, kMoveTime);
    for (const auto& text : words_) scene_.Tween(*text, {.alpha = alpha}, kMoveTime);
}

void Gatekeeper::ByeJed() {
    // Cleared at once, so that a second tap while he sinks neither closes nor accepts again.
    RejectBut = false;
    // Hangs on this one tween, so each closing reports once.
    scene_.Tween(*Gray, {.alpha = 0}, kMoveTime, on_closed_);
    scene_.Tween(*Jead, {.y = kParkedY}, kMoveTime);
    FadeSpeech(0);
}

void Gatekeeper::Accept() {
    if (!RejectBut) return;
    ByeJed();
    on_accepted_(levelB);
}

void Gatekeeper::RejectB() {
    if (RejectBut) ByeJed();
}

}  // namespace orvik
