#include <box2d/box2d.h>

#include "runner/tag.h"
#include "stopwatch.h"
#include "support/harness.h"

namespace orvik {
namespace {

constexpr int kCoins = 128;

// Tops the run up with copies of its first formation, each a little further off.
void AddCoins(Harness& game) {
    const auto placed = game.Pictures("coinmotion.png");
    for (std::size_t count = placed.size(); count < kCoins; ++count) {
        const auto& model = static_cast<const Sprite&>(*placed[count % placed.size()]);
        const Vec2 at = model.Position() + Vec2{500.0 * (count / placed.size()), 0};
        const Handle<Sprite> coin = game.CurrentScene().Root().AddSprite(model.CurrentSequence(), {.at = at});
        coin->SetTag(Tag::Coin);
        game.CurrentScene().World().AddBody(*coin, {.sensor = true, .velocity = model.GetBody()->Velocity()});
    }
}

// The same bodies in a world with nothing of the game around it.
void CopyBodies(const Harness& game, b2World& world) {
    const auto metres = [](double units) { return static_cast<float>(units / Physics::kUnitsPerMetre); };
    for (const auto& object : game.Objects()) {
        const Body* body = object->GetBody();
        if (!body) continue;
        b2BodyDef def;
        def.type = body->Type() == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
        def.position = {metres(object->X()), metres(object->Y())};
        def.linearVelocity = {metres(body->Velocity().x), metres(body->Velocity().y)};
        def.fixedRotation = true;
        b2PolygonShape box;
        box.SetAsBox(metres(body->Extent().width / 2), metres(body->Extent().height / 2));
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = body->IsSensor();
        fixture.density = 1;
        fixture.friction = 0;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
}

// A whole step of a run with 128 coins in play, against Box2D's sub-steps for the same bodies.
void LogicStep(benchmark::State& state) {
    constexpr int kSteps = 60;  // before the next platform comes, so that the bodies stay the same
    Stopwatch whole, bare;
    for (auto _ : state) {
        Harness game({.scene = "game"});
        game.Step();
        AddCoins(game);
        b2World world({0, static_cast<float>(game.CurrentScene().World().Gravity().y)});
        world.SetAllowSleeping(false);
        CopyBodies(game, world);

        whole.Time([&] { game.Step(kSteps); });
        bare.Time([&] {
            for (int i = 0; i < kSteps * Physics::kSubSteps; ++i)
                world.Step(1.0f / (kStepsPerSecond * Physics::kSubSteps), Physics::kVelocityIterations,
                           Physics::kPositionIterations);
        });
    }
    Compare(state, whole, bare);
    state.counters["game_ms"].value /= kSteps;
    state.counters["bare_ms"].value /= kSteps;
}
BENCHMARK(LogicStep)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvik
