/*
 * Tests the physics world by way of display objects: a body is attached to a rectangle, steps move
 * it, and listeners hear of its contacts. Most tests place bodies around a runner, step, and
 * compare the log, whose order is the order in which contacts were told. The on_began callback
 * runs in the middle of a step, which is how tests remove bodies or pause the world at that
 * moment. What it captures by reference must live until the last step.
 */
#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bodies : public testing::Test, public Sandbox {
protected:
    Physics& World() { return Current().World(); }

    Handle<Rect> Add(int tag, Size size, Vec2 at, const BodyDef& def) {
        const auto object = Root().AddRect({.size = size, .at = at});
        object->SetTag(static_cast<Tag>(tag));
        World().AddBody(*object, def);
        return object;
    }

    // A body like the hero's, whose contacts are logged as "+" or "-" and the other's tag.
    Handle<Rect> AddRunner(Vec2 at, std::function<void(DisplayObject&)> on_began = {}) {
        const auto runner = Add(0, {60, 60}, at, {.type = BodyType::Dynamic});
        runner->GetBody()->OnContact([this, on_began](ContactPhase phase, DisplayObject& other) {
            const bool began = phase == ContactPhase::Began;
            log.push_back((began ? "+" : "-") + std::to_string(static_cast<int>(other.GetTag())));
            if (began && on_began) on_began(other);
        });
        return runner;
    }
};

TEST_F(Bodies, AJumpRisesAbout95UnitsAndTakes40StepsFromAFloorThatDoesNotCarry) {
    World().SetGravity({0, 60});
    // The floor's top is at 40 - 10 = 30, so a runner 60 high rests with its middle at 0. The
    // floor slides left at 300 units a second, and its 5000 units keep it under the runner for the
    // whole test.
    Add(1, {5000, 20}, {0, 40}, {.velocity = {-300, 0}});
    const auto runner = AddRunner({70, -5});
    Step(60);
    EXPECT_NEAR(runner->Y(), 0, 0.25);
    EXPECT_NEAR(runner->X(), 70, 0.01);

    runner->GetBody()->SetVelocity({0, -600});
    double top = 0;
    int steps = 0;
    // Landing, leaving and landing again make three entries, so the loop ends at the second
    // landing; 100 steps is only a stop for a runner that never comes down.
    for (; steps < 100 && log.size() < 3; ++steps, Step()) top = std::min(top, runner->Y());
    EXPECT_THAT(log, ElementsAre("+1", "-1", "+1"));
    // Going from 600 up to 600 down in 40 steps means that each step takes 30 off the speed. Moves
    // of 9.5, 9, 8.5 units and so on down to 0 add up to 95.
    EXPECT_NEAR(-top, 95, 4);
    EXPECT_NEAR(steps, 40, 1);
}

TEST_F(Bodies, ARestingBodyFeelsAChangeOfGravity) {
    const auto runner = AddRunner({});
    // A long rest, in which a physics engine may put a still body to sleep; the new gravity has to
    // move it all the same.
    Step(300);
    World().SetGravity({0, 60});
    Step();
    EXPECT_GT(runner->Y(), 0);
}

TEST_F(Bodies, ABulletNeverPassesThroughWhatFliesAtIt) {
    constexpr int kShots = 50;
    int hits = 0;
    for (int shot = 0; shot < kShots; ++shot) {
        const double y = 100.0 * shot;
        // The two close in at 3000 units a second, 50 a step, but overlap for only 30 units of the
        // way, so they could pass each other between two steps. Fifty starting distances, one unit
        // apart, try every position within a step.
        Add(1, {20, 20}, {300.0 + shot, y}, {.sensor = true, .velocity = {-1000, 0}});
        Add(2, {10, 10}, {0, y}, {.type = BodyType::Dynamic, .sensor = true, .velocity = {2000, 0}})
            ->GetBody()
            ->OnContact([&](ContactPhase phase, DisplayObject&) { hits += phase == ContactPhase::Began; });
    }
    Step(30);
    EXPECT_EQ(hits, kShots);
}

TEST_F(Bodies, ContactsComeInTheOrderOfTouchingWhicheverBodyIsOlder) {
    for (int offset = 0; offset < 20; ++offset) {
        log.clear();
        const double y = 200.0 * offset;
        const auto add = [&](int tag) {
            // Tag 1 is 2 units nearer than tag 2, and both move nearly 12 units a step, so they
            // often reach the runner within the same step. Creation order alternates with the
            // offset and must not decide who is heard first.
            return Add(tag, {10, 20}, {100.0 + offset + 2 * tag, y + 15 * tag}, {.velocity = {-700, 0}});
        };
        const auto older = add(offset % 2 ? 1 : 2), younger = add(offset % 2 ? 2 : 1);
        const auto runner = AddRunner({0, y});
        Step(10);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "+1") << "from " << offset;
        runner->Remove();
    }
}

TEST_F(Bodies, TheContactWithARemovedBodyEndsInTheNextStep) {
    Add(5, {10, 10}, {}, {.sensor = true});
    AddRunner({}, [](DisplayObject& other) { other.Remove(); });
    Step();
    EXPECT_THAT(log, ElementsAre("+5"));
    Step();
    EXPECT_THAT(log, ElementsAre("+5", "-5"));
}

TEST_F(Bodies, AContactWithABodyRemovedBeforeItIsHeardOfNeverHappened) {
    // Both have tag 1 since either may be told first. The other is gone before its turn, so it
    // logs neither a beginning nor an end.
    const auto one = Add(1, {10, 10}, {}, {.sensor = true}), other = Add(1, {10, 10}, {}, {.sensor = true});
    AddRunner({}, [&](DisplayObject&) {
        one->Remove();
        other->Remove();
    });
    Step(3);
    EXPECT_THAT(log, ElementsAre("+1", "-1"));
}

TEST_F(Bodies, AListenerMayRemoveItsOwnBody) {
    Add(1, {10, 10}, {}, {.sensor = true});
    Add(1, {10, 10}, {}, {.sensor = true});
    // The lambda refers to the variable that is still being set here, which works because
    // listeners run only in a later Step.
    Handle<Rect> runner = AddRunner({}, [&](DisplayObject&) { runner->Remove(); });
    Step(3);
    EXPECT_THAT(log, ElementsAre("+1"));
}

TEST_F(Bodies, AListenerThatPausesTheWorldEndsTheStepThereAndVelocitiesKeep) {
    const auto passer = Add(1, {10, 10}, {}, {.sensor = true, .velocity = {120, 0}});
    AddRunner({}, [this](DisplayObject&) { World().Pause(); });
    Step(10);
    // At 120 units a second a whole step is 2 units. The pause cuts the first step off halfway, at
    // 1, and the other nine add nothing; after Start one whole step leads to 3.
    EXPECT_NEAR(passer->X(), 1, 1e-3);
    World().Start();
    Step();
    EXPECT_NEAR(passer->X(), 3, 1e-3);
}

TEST_F(Bodies, ABodyGoesWhereItsObjectIsPutButIgnoresShakeScaleAndHiding) {
    const auto coin = Add(1, {10, 10}, {50, 0}, {.sensor = true, .radius = 5});
    AddRunner({});
    coin->SetScale(20);
    coin->SetVisible(false);
    Root().SetX(-50);
    Step(2);
    EXPECT_THAT(log, IsEmpty());
    // The runner's edge is at 30. From 50 a coin of radius 5 reaches only 45, though scaling or
    // the moved root would have made it touch; from 34 it reaches 29.
    coin->SetX(34);
    Step(2);
    EXPECT_THAT(log, ElementsAre("+1"));
}

}  // namespace
}  // namespace orvik
