/*
 * Pins down when things happen, counted in steps of a sixtieth of a second. Timers, tweens and
 * sprite sequences are started on the sandbox's scene, the engine is stepped, and the log shows
 * each event with its step, as in "50@3". Delays are chosen just below, on and just above the
 * boundary of a step, since that is where rounding would shift an event.
 */
#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace orvik {
namespace {

using testing::ElementsAre;

class Time : public testing::Test, public Sandbox {};

TEST_F(Time, ADelayFallsDueOnTheFirstStepAtOrAfterIt) {
    // Step 1 ends at 16.7 ms and step 3 at exactly 50 ms, so 16 falls due in step 1, 17 in step 2,
    // 50 in step 3 and 51 in step 4.
    for (const int delay : {0, 16, 17, 50, 51, 500})
        Current().After(Milliseconds(delay), Note(std::to_string(delay)));
    // A timer started from a timer waits for the next step even with no delay, so a chain of them
    // cannot hold up a step for ever.
    Current().After(500ms, [this] { Current().After(0ms, Note("nested")); });
    Step(60);
    EXPECT_THAT(log, ElementsAre("0@1", "16@1", "17@2", "50@3", "51@4", "500@30", "nested@31"));
    EXPECT_EQ(Current().TimerCount(), 0);
}

TEST_F(Time, ARepeatingTimerDoesNotDrift) {
    int endless = 0;
    Current().Every(70ms, [&] { ++endless; });
    Current().Every(40ms, Note("thrice"), 3);
    Step(70 * kStepsPerSecond);
    EXPECT_EQ(endless, 1000);
    // Due times are 40, 80 and 120 ms, or 2.4, 4.8 and 7.2 steps, each rounded up. Counting anew
    // from the step in which the timer ran would give 3, 6 and 9.
    EXPECT_THAT(log, ElementsAre("thrice@3", "thrice@5", "thrice@8"));
}

TEST_F(Time, ATimerCanBeCancelledFromInsideAndInTheStepThatItIsDue) {
    // Both are declared first so that the lambda can cancel them through references; they must
    // outlive the steps.
    Timer first, second;
    first = Current().Every(100ms, [&] {
        Note("first")();
        first.Cancel();
        second.Cancel();
    });
    second = Current().After(100ms, Note("second"));
    Step(60);
    EXPECT_THAT(log, ElementsAre("first@6"));
    EXPECT_FALSE(first.IsRunning());
}

TEST_F(Time, OneStepIsInputTimersTweensSpritesContactsAndThenFrameListeners) {
    Current().OnFrame(Note("frame"));
    const auto box = Root().AddRect({.size = {10, 10}});
    Body& body = Current().World().AddBody(*box, {.type = BodyType::Dynamic});
    body.OnContact([this](ContactPhase, DisplayObject&) { Note("contact")(); });
    Current().World().AddBody(*Root().AddRect({.size = {10, 10}}), {.sensor = true});
    Root().AddSprite({"Blink", {"logo.png", {1, 1}, 10}, {1}, 10ms}, {})->OnSequenceEnd(Note("sprite"));
    Current().Tween(*box, {.alpha = 0.5}, 10ms, Note("tween"));
    Current().After(10ms, Note("timer"));
    box->OnTap(Note("tap"));

    // Everything with a time lasts 10 ms and the two bodies already overlap, so it all falls into
    // step 1 and the log shows the order within that step.
    Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("tap@1", "timer@1", "tween@1", "sprite@1", "contact@1", "frame@1"));
}

TEST_F(Time, ATweenIsLinearAndLandsExactly) {
    const auto box = Root().AddRect({.at = {10, 7}});
    Current().Tween(*box, {.x = 110, .alpha = 0, .scale = 3, .yScale = 5}, 200ms, Note("done"));
    // 200 ms are 12 steps, so a quarter of the way is done: x is 10 + 100 / 4 = 35. The scale of 3
    // applies to both axes but yScale overrides it for y, which gives 1.5 and 2.
    Step(3);
    EXPECT_EQ(box->Position(), (Vec2{35, 7}));
    EXPECT_EQ(box->Alpha(), 0.75);
    EXPECT_EQ(box->Scale(), (Vec2{1.5, 2}));
    Step(20);
    EXPECT_EQ(box->X(), 110);
    EXPECT_EQ(box->Alpha(), 0);
    EXPECT_THAT(log, ElementsAre("done@12"));
    EXPECT_EQ(Current().TweenCount(), 0);
}

TEST_F(Time, APropertyIsTakenFromItsTweenByANewerOneOrByHandAndTheTweenStillCompletes) {
    const auto box = Root().AddRect({});
    Current().Tween(*box, {.x = 600, .y = 600, .rotation = 600}, 1000ms, Note("old"));
    Step(30);
    Current().Tween(*box, {.x = 0}, 100ms, Note("new"));
    box->SetY(-1);
    Step(3);
    // The newer tween took over x at 300 after step 30 and is halfway through its 6 steps. The old
    // one keeps only rotation, yet still ends at step 60.
    EXPECT_EQ(box->X(), 150);
    Step(27);
    EXPECT_EQ(box->Position(), (Vec2{0, -1}));
    EXPECT_EQ(box->Get(Property::Rotation), 600);
    EXPECT_THAT(log, ElementsAre("new@36", "old@60"));
}

TEST_F(Time, TheFramesOfASequenceShareItsTime) {
    const Sheet sheet{"logo.png", {26, 20}, 10};
    const auto once = Root().AddSprite({"Once", sheet, {7, 2, 9}, 100ms}, {});
    const auto looped = Root().AddSprite({"Looped", sheet, Frames(3, 4), 100ms, Loop::Forever}, {});
    once->OnSequenceEnd(Note("once"));
    looped->OnSequenceEnd(Note("looped"));
    std::vector<int> once_shown, looped_shown;
    for (int step = 0; step < 8; ++step, Step()) {
        once_shown.push_back(once->Frame());
        looped_shown.push_back(looped->Frame());
    }
    // 100 ms are 6 steps, so three frames get 2 steps each and two frames get 3. The first sprite
    // stays on its last frame, and the looped one starts again without ever announcing an end.
    EXPECT_THAT(once_shown, ElementsAre(7, 7, 2, 2, 9, 9, 9, 9));
    EXPECT_THAT(looped_shown, ElementsAre(3, 3, 3, 4, 4, 4, 3, 3));
    EXPECT_THAT(log, ElementsAre("once@6"));

    looped->Pause();
    Step(2);
    // Unpaused, these two steps would have brought it to frame 4.
    EXPECT_EQ(looped->Frame(), 3);

    once->Play({"Wide", {"dust.png", {200, 60}, 4}, Frames(1, 4), 100ms});
    EXPECT_EQ(once->Frame(), 1);
    EXPECT_EQ(once->GetSize(), (Size{200, 60}));
}

TEST_F(Time, ASequenceStartedByATimerLastsAsLongAsATimerStartedWithIt) {
    const Sequence blink{"Blink", {"logo.png", {1, 1}, 10}, {1, 2}, 100ms};
    Current().After(10ms, [&] {
        Root().AddSprite(blink, {})->OnSequenceEnd(Note("sprite"));
        Current().After(blink.time, Note("timer"));
    });
    Step(10);
    // Sprites advance after timers within a step, so a sprite made by a timer in step 1 must not
    // count that step, or it would end at step 6, ahead of the timer.
    EXPECT_THAT(log, ElementsAre("timer@7", "sprite@7"));
}

// A change here would make every seed play another game.
TEST(Chance, ASeedGivesTheSameNumbersEverywhereWithBothEndsOfTheRange) {
    Random chance(1);
    std::vector<int> drawn(8);
    for (int& number : drawn) number = chance.Between(-1, 1);
    EXPECT_THAT(drawn, ElementsAre(1, -1, -1, -1, -1, -1, 1, -1));
}

}  // namespace
}  // namespace orvik
