/*
 * Sends touches through the engine to rectangles and text, and reads from the log who heard them.
 * Pads log every phase they are given, while Note logs a name with the number of the step, as in
 * "tap@1". Objects added later lie in front of earlier ones, so the order of the Add calls decides
 * who is asked first.
 */
#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Input : public testing::Test, public Sandbox {
protected:
    // A square of side 100 that logs its touches by name and phase.
    Handle<Rect> AddPad(const std::string& name, Vec2 at, bool handles = false) {
        const auto pad = Root().AddRect({.size = {100, 100}, .at = at});
        pad->OnTouch([this, name, handles](const Touch& touch) {
            // Indexed by the value of the phase, so the order must match that of TouchPhase.
            constexpr const char* kPhases[] = {" began", " moved", " ended", " cancelled"};
            log.push_back(name + kPhases[static_cast<int>(touch.phase)]);
            return handles;
        });
        return pad;
    }
};

TEST_F(Input, EachPhaseGoesToWhatIsUnderTheFingerFrontToBackUntilHandled) {
    const auto raised = AddPad("raised", {0, 0});
    AddPad("back", {0, 0});
    AddPad("handler", {0, 0}, true);
    AddPad("beside", {200, 0});
    Root().AddRect({.size = {900, 900}});  // an overlay without a listener blocks nothing
    raised->ToFront();
    // At (0, 0) the raised pad hears the touch and passes it on, the handler keeps it, and "back"
    // gets nothing. The end goes to what lies under the finger at (200, 0), not to the pads that
    // heard the beginning.
    Swipe({0, 0}, {200, 0});
    EXPECT_THAT(log, ElementsAre("raised began", "handler began", "beside ended"));
}

TEST_F(Input, WhatIsHiddenOrAtAlphaZeroTakesNothing) {
    AddPad("hidden", {})->SetVisible(false);
    AddPad("clear", {})->SetAlpha(0);
    // Only an alpha of zero, its own or its group's, shuts an object out; this one still hears
    // both phases.
    AddPad("faint", {})->SetAlpha(kUnseenAlpha);
    const auto group = Root().AddGroup();
    group->SetAlpha(0);
    group->AddRect({.size = {100, 100}})->OnTap(Note("in a clear group"));
    Tap({});
    EXPECT_THAT(log, ElementsAre("faint began", "faint ended"));
}

TEST_F(Input, ATapIsATouchThatEndsNearWhereItBegan) {
    Root().AddRect({.size = {900, 900}})->OnTap(Note("tap"));
    // This moves about 7 units and is still a tap; the next moves 40 and is not. A cancelled touch
    // and one with may_tap off give none either.
    Swipe({0, 0}, {5, 5});
    Swipe({0, 0}, {40, 0});
    engine.Input({0, TouchPhase::Began, {}});
    engine.Input({0, TouchPhase::Cancelled, {}});
    engine.Input({0, TouchPhase::Ended, {}});
    engine.Input({0, TouchPhase::Began, {}, /*may_tap=*/false});
    engine.Input({0, TouchPhase::Ended, {}, /*may_tap=*/false});
    Step();
    EXPECT_THAT(log, ElementsAre("tap@1"));
}

TEST_F(Input, WhatATapRevealsDoesNotTakeItAndSceneWideListenersHearEvenAHandledOne) {
    const auto revealed = Root().AddRect({.size = {10, 10}, .alpha = 0});
    revealed->OnTap([this](Vec2) {
        Note("revealed")();
        return true;
    });
    // This box lies in front but does not keep the tap, as step 2 shows when the tap reaches the
    // object behind it. So the object misses the first tap only because it was clear when that tap
    // came.
    Root().AddRect({.size = {10, 10}})->OnTap([revealed] { revealed->SetAlpha(1); });
    Current().OnAnyTap(Note("any"));
    Tap({});
    Tap({});
    EXPECT_THAT(log, ElementsAre("any@1", "revealed@2", "any@2"));
}

TEST_F(Input, ASecondFingerCountsOnlyWithMultitouch) {
    AddPad("pad", {});
    // This finger stays down beside the pad to the end of the test, which makes the finger of each
    // Tap the second one.
    engine.Input({1, TouchPhase::Began, {300, 0}});
    Tap({});
    EXPECT_THAT(log, IsEmpty());
    engine.EnableMultitouch();
    Tap({});
    EXPECT_THAT(log, ElementsAre("pad began", "pad ended"));
}

TEST_F(Input, ATapAreaFollowsAnchorScaleRotationAndGroup) {
    const auto group = Root().AddGroup();
    group->MoveTo({100, 100});
    group->SetScale(2);
    const auto label = group->AddText("Hello", {.size = 8, .at = {10, 0}, .anchor = kAnchorLeft});
    label->SetRotation(90);  // it now hangs from (120, 100), 20 wide and 80 long
    label->OnTap(Note("hit"));
    // The label covers x from 110 to 130 and y from 100 to 180. The first two points are just
    // inside opposite corners, and the other three are 2 units beyond an edge.
    for (const Vec2 at : {Vec2{129, 179}, {111, 101}, {120, 98}, {120, 182}, {132, 140}}) Tap(at);
    EXPECT_THAT(log, ElementsAre("hit@1", "hit@2"));
}

}  // namespace
}  // namespace orvik
