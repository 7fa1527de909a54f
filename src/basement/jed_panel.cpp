/*
 * Creates every line that can be said in the room at the start, unseen except for the greeting,
 * and then only fades them. Say removes the greeting, remembers its words in said_ and fades them
 * in with the second box; Hush fades out what said_ holds. Say does not hide earlier words, so
 * each dialogue must be hushed before the next one.
 */
#include "basement/jed_panel.h"

#include <cmath>
#include <ranges>

#include "basement/fade.h"
#include "basement/shoe_state.h"

namespace orvik {
namespace {

constexpr const char* hiComment[] = {"Yo Orvy! What Can I Do\nfor you?", "What's up Orvy, what do\nyou want?",
                                     "Take your pick buddy", "Let me know what you want\nme to send"};
constexpr char shoeEq[] = "You have these shoes on";
constexpr double kPlainSize = 10;  // of the greetings and the worn message
constexpr const char* Decide[] = {"Yes", "No"};

// From the centre of the box.
constexpr Vec2 kLineOffset{12, 0}, kYesOffset{-25, 13}, kNoOffset{55, 13};

constexpr Milliseconds kGreetingTime = 1500ms, kGreetingFade = 200ms;

}  // namespace

JedPanel::JedPanel(GameScene& scene, const BasementRoom& room) : scene_(scene), look_(scene) {
    look_.AddPortrait();
    commentBox = look_.AddBox();
    commentBox2 = look_.AddBox();
    commentBox->SetAlpha(1);
    hiTxt = AddLine({scene.Chance().OneOf(hiComment), kPlainSize});
    hiTxt->SetAlpha(1);
    scene.After(kGreetingTime, [this] { welcome(kGreetingFade); });

    // The balance holds for as long as the room does: a purchase builds a new one.
    const double coins = std::floor(scene.app.stores.money.Get());
    // Left non-const, because a filter view cannot be iterated when const. The starting pair gets
    // no sales lines, so SayShortfall and AskToBuy must not be called for it.
    auto for_sale =
        room.slots | std::views::filter([](const Slot& slot) { return slot.pair != kStartingPair; });
    // For a pair that can be paid for, the number is 0 or negative, but then the scene asks the
    // buy question instead.
    for (const Slot& slot : for_sale)
        buyTxtC[slot.pair] =
            AddLine({slot.shoeCost.text + WholeNumber(slot.price - coins), slot.shoeCost.size});
    for (const Slot& slot : for_sale) buyTxtB[slot.pair] = AddLine(slot.shoeBuy);
    buyTxt3 = AddLine({shoeEq, kPlainSize});
    for (const Slot& slot : room.slots) buyTxtOn[slot.pair] = AddLine(slot.shoeOn);
    if (room.wornOverQuestions) buyTxt3->ToFront();
    to_buy = AddAnswers();
    to_put_on = AddAnswers();
}

Handle<Text> JedPanel::AddLine(const Line& line) {
    return look_.AddMessage(line.text, line.size, kLineOffset);
}

JedPanel::Answers JedPanel::AddAnswers() {
    return {look_.AddAnswer(Decide[0], kYesOffset), look_.AddAnswer(Decide[1], kNoOffset)};
}

void JedPanel::Say(std::vector<Handle<Text>> words) {
    welcome(kBasementFade);
    said_ = std::move(words);
    for (const Handle<Text>& text : said_) scene_.Tween(*text, {.alpha = 1}, kBasementFade);
    scene_.Tween(*commentBox2, {.alpha = 1}, kBasementFade);
}

void JedPanel::Hush(Callback done) {
    for (const Handle<Text>& text : said_) scene_.Tween(*text, {.alpha = 0}, kBasementFade);
    // The callback hangs on the box, which fades in every dialogue, so it is passed on once
    // however many words there are.
    scene_.Tween(*commentBox2, {.alpha = 0}, kBasementFade, std::move(done));
}

void JedPanel::welcome(Milliseconds time) {
    scene_.Tween(*hiTxt, {.alpha = 0}, time);
    scene_.Tween(*commentBox, {.alpha = 0}, time);
}

}  // namespace orvik
