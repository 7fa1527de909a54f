/*
 * Shows the title menu and times its entrance. Two chains run side by side: ShineA keeps
 * rescheduling itself to animate the title, while the end of the hero's sequence starts Reveal,
 * which fades the entries in and ends in ChangeF. Until ChangeF sets ButtonP, a tap on an entry
 * does nothing.
 */
#include "menus/menu.h"

namespace orvik {
namespace {

constexpr Milliseconds kMoveTime = 300ms;
constexpr Milliseconds kFirstShine = 2000ms;
constexpr double kEntrySwell = 1.5;
constexpr Color kEntryInk{0, 0, 0.7};

struct ShineStage {
    // The wait counts from the start of this stage, not from the end of its sequence.
    Sequence sequence;
    Milliseconds until_next;
};

// The title at rest, then the two halves of the shine that crosses it.
std::array<ShineStage, 3> TitleAnim() {
    const Sheet first{"titlem1.png", {400, 123}, 11}, second{"titlem2.png", {400, 123}, 9};
    return {{
        {{"First", first, {1}, 100ms}, 1000ms},
        {{"Second", first, Frames(2, 11), 650ms}, 600ms},
        {{"Third", second, Frames(1, 9), 450ms}, 450ms},
    }};
}

}  // namespace

Menu::Menu(App& owner) : MenuScreen(owner) {
    app.ads.PreLoad();
    app.stores.money.DefaultToZero();
    app.stores.muteSound.DefaultToZero();

    title_ = Root().AddSprite(TitleAnim().front().sequence, {.at = {-Stage().W / 2, Stage().Y0 + 65}});
    Tween(*title_, {.x = Stage().W / 2}, kMoveTime);
    // The title already rests in stage 0, so the first timed stage is 1.
    After(kFirstShine, [this] { ShineA(1); });

    const Sequence OrvikAnim{"Actor", {"mainorvik.png", {400, 299}, 5}, Frames(1, 5), 2000ms};
    const Vec2 hero{Stage().W / 2, 0.61 * Stage().H};
    Root().AddSprite(OrvikAnim, {.at = hero})->OnSequenceEnd([this] { Reveal(); });

    AddEntry("Play", {.at = hero + Vec2{95, -10}}, [this] { LevelS(); });
    AddEntry("Basement", {.at = hero + Vec2{95, 15}}, [this] { ShoeStor(); });
    AddEntry("Collectors 2\nFollow", Centred({.at = hero + Vec2{95, 50}}), [this] { GoWall(); });
    Quest = AddIcon("question.png", Stage().Origin() + Vec2{30, 30}, [this] { CredS(); });
    Quest->SetAlpha(0);
}

void Menu::AddEntry(std::string_view label, TextDef def, Callback action) {
    def.color = kEntryInk;
    def.alpha = 0;
    // Play sits at -10 and Basement at 15 from the hero, so tap areas 25 high meet without
    // overlapping.
    def.stretch.height = 25;
    entries_.push_back(Root().AddText(label, def));
    entries_.back()->OnTap([this, act = std::move(action)] {
        if (ButtonP) act();
    });
}

void Menu::Reveal() {
    // Each entry swells to 1.5 and settles back to 1. The first one alone calls ChangeF, which
    // therefore runs once and not once per entry.
    for (const auto& entry : entries_)
        Tween(*entry, {.alpha = 1, .scale = kEntrySwell}, kMoveTime, [this, entry] {
            Tween(*entry, {.scale = 1}, kMoveTime);
            if (entry == entries_.front()) ChangeF();
        });
}

void Menu::ChangeF() {
    ButtonP = true;
    Tween(*Quest, {.alpha = 1}, kMoveTime);
}

void Menu::ShineA(std::size_t stage) {
    const auto stages = TitleAnim();
    title_->Play(stages[stage].sequence);
    // The modulo closes the circle: stage 1 leads to 2, 2 to 0 and 0 to 1.
    After(stages[stage].until_next, [this, next = (stage + 1) % stages.size()] { ShineA(next); });
}

void Menu::LeaveWithoutTitle(std::string_view scene) {
    // The title goes before the crossfade begins; GoWall does not pass through here and keeps it.
    title_->Remove();
    ShowScene(scene, Effect::Crossfade);
}

}  // namespace orvik
