/*
 * Tests how one scene gives way to another and what becomes of the old one. ShowScene only files a
 * request; the change is made at the end of a step, and the old scene then stays on for an effect
 * of 24 steps before it is freed. Tests therefore count steps with care: one for the change, 24
 * for the effect.
 */
#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Scenes : public testing::Test, public Sandbox {};

TEST_F(Scenes, AChangeWaitsForTheEndOfTheStepAndTheFirstRequestWins) {
    Current().After(0ms, [this] {
        Current().ShowScene("nowhere", Effect::Fade);
        // The unknown name before this costs a console line but does not count as a request, so
        // this one wins and "third" is dropped.
        Current().ShowScene("second", Effect::Flip);
        Current().ShowScene("third", Effect::Fade);
    });
    Current().OnFrame([this] { Note(engine.SceneName())(); });
    Step(24);
    EXPECT_EQ(engine.SceneName(), "second");
    EXPECT_EQ(engine.CurrentTransition()->effect, Effect::Flip);
    // The frame listener runs after the timer in step 1 and still sees the old scene. It is not
    // called again once the scene has changed.
    EXPECT_THAT(log, ElementsAre("first@1"));
    EXPECT_THAT(ConsoleLines(), ElementsAre(HasSubstr("nowhere")));
    Step();
    EXPECT_FALSE(engine.CurrentTransition());
}

TEST_F(Scenes, NeitherTheTapThatAskedNorAFingerHeldOverTapsTheNewScene) {
    engine.AddScene("listening", [this] {
        auto scene = std::make_unique<Scene>(engine);
        scene->OnAnyTap(Note("new"));
        return scene;
    });
    engine.EnableMultitouch();
    engine.Input({7, TouchPhase::Began, {50, 50}});
    Current().OnAnyTap([this] {
        Note("old")();
        Current().ShowScene("listening", Effect::Crossfade);
    });
    engine.Input({1, TouchPhase::Began, {}});
    engine.Input({1, TouchPhase::Ended, {}});
    Tap({});
    engine.Input({7, TouchPhase::Ended, {50, 50}});
    Step();
    Tap({});
    // Two taps end in step 1, but after the first has asked for a new scene the second reaches
    // neither. Finger 7 went down in the old scene, so lifting it in step 2 is no tap; only the
    // one in step 3 begins and ends in the new scene.
    EXPECT_THAT(log, ElementsAre("old@1", "new@3"));
}

TEST_F(Scenes, AnOldScenePlaysOutButCallsNothing) {
    const auto sprite = Root().AddSprite({"Run", {"logo.png", {50, 50}, 10}, Frames(1, 10), 100ms}, {});
    sprite->OnSequenceEnd(Note("sprite"));
    sprite->OnTap(Note("tap"));
    Current().Tween(*sprite, {.alpha = 0.5}, 100ms, Note("tween"));
    Current().After(100ms, Note("timer"));
    Current().ShowScene("second", Effect::Crossfade);
    // The sequence, the tween and the timer would all end at step 6. The old scene is still on
    // view, so its picture must go on to the last frame and alpha, while its listeners stay
    // silent.
    Step(10);
    Tap({});
    EXPECT_EQ(sprite->Frame(), 10);
    EXPECT_EQ(sprite->Alpha(), 0.5);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Scenes, ARequestFromAConstructorOrDuringTheEffectIsHonoured) {
    engine.AddScene("bounce", [this] {
        auto scene = std::make_unique<Scene>(engine);
        scene->ShowScene("second", Effect::Fade);
        return scene;
    });
    Current().ShowScene("bounce", Effect::Fade);
    // Step 1 brings in "bounce", and step 2 honours the request that was made while it was being
    // built.
    Step(2);
    EXPECT_EQ(engine.SceneName(), "second");
    Current().ShowScene("third", Effect::Fade);
    Step();
    EXPECT_EQ(engine.SceneName(), "third");
}

TEST_F(Scenes, AllThatASceneHeldEndsWithItAndItsHandlesStaySafe) {
    // Each copy of the listener holds one count of this token, so a count of 1 at the end proves
    // that all were freed. The block below drops the local listener, which would otherwise hold a
    // count itself.
    const auto token = std::make_shared<int>();
    Handle<Sprite> kept;
    Timer timer;
    {
        kept = Root().AddGroup()->AddSprite({"Run", {"logo.png", {50, 50}, 10}, {1}, 1h}, {.at = {3, 4}});
        // Each listener holds its own object, as the game's often do.
        const auto listener = [token, kept] {};
        kept->OnTap(listener);
        kept->OnTouch([listener](const Touch&) { return true; });
        kept->OnSequenceEnd(listener);
        Current().World().AddBody(*kept, {}).OnContact([listener](ContactPhase, DisplayObject&) {});
        Current().Tween(*kept, {.alpha = 0}, 1h, listener);
        Current().OnFrame(listener);
        Current().OnAnyTap(listener);
        timer = Current().Every(1s, listener);
    }
    Current().ShowScene("second", Effect::Fade);
    Step(25);
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(timer.IsRunning());

    timer.Cancel();
    // The handle is empty by now, and calls through it must do nothing rather than crash.
    kept->MoveTo({5, 6});
    kept->ToFront();
    kept->Remove();
}

TEST_F(Scenes, RemovingAGroupTakesItsObjectsWithTheirTweensAndBodies) {
    const auto group = Root().AddGroup();
    const auto box = group->AddRect({.size = {10, 10}});
    Current().World().AddBody(*box, {});
    Current().Tween(*box, {.x = 1}, 100ms, Note("tween"));
    // The group goes away while its own child is handling a tap. The 10 steps that follow outlast
    // the tween's 6, so the empty log shows that its end is not announced.
    box->OnTap([group] { group->Remove(); });
    Tap({});
    Step(10);

    EXPECT_FALSE(box);
    // Adding to a removed group gives an empty handle.
    EXPECT_FALSE(group->AddRect({}));
    EXPECT_THAT(Root().Children(), IsEmpty());
    EXPECT_EQ(Current().BodyCount(), 0);
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace orvik
