/*
 * Builds pared-down worlds for tests and drives a run through them by touching controls and
 * stepping until something shows. Calm strips out enemies, alerts and coins; WithEnemies and
 * WithThreats go through it first and then put one thing back. RunHarness keeps no state of its
 * own, so the hero, the platforms and the distance are looked up afresh among the scene's objects.
 * A wait that runs out of patience throws.
 */
#include "support/run_harness.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "runner/coin_formations.h"
#include "runner/runner_scene.h"

namespace orvik {
namespace {

constexpr Milliseconds kPatience = 5min;

// Y grows downward and `drop` is the block's middle: a drop of 100 and a height of 40 put the top
// at 80.
double TopOf(const BlockDef& block) {
    return block.drop - block.height / 2;
}

bool IsSolid(const Handle<DisplayObject>& object) {
    return object->GetBody() && !object->GetBody()->IsSensor();
}

template <class Find>
std::vector<Handle<DisplayObject>> FirstToCome(Harness& game, std::string_view what, Find find) {
    if (!game.StepUntil([&] { return !find().empty(); }, kPatience))
        throw std::logic_error("no " + std::string(what) + " came");
    return find();
}

// Gives the hero time to land before anything comes, at any speed.
WorldSettings WithRunUp(WorldSettings world) {
    world.FirstPlatform.size.width = 1400;
    return Calm(std::move(world));
}

}  // namespace

WorldSettings Calm(WorldSettings world) {
    world.EnemyKinds.clear();
    world.ThreatBands.clear();
    // Lists every formation number, counted from 1, as an empty one.
    world.EmptyFormations.resize(kFormationCount);
    std::iota(world.EmptyFormations.begin(), world.EmptyFormations.end(), 1);

    const FirstPlatformDef& first = world.FirstPlatform;
    // Solves for the spawn height that brings a later block's top level with the first platform's.
    // With tops of 80 and 20 and a rise of 20 it is 80 - 20 - 20 = 40. The cast drops any
    // fraction.
    const int level = static_cast<int>(TopOf(first.block) - first.rise - TopOf(world.BlockShape));
    world.SpawnRangeY = {level, level};
    world.FloorDriftOn = false;
    return world;
}

WorldSettings Endless(WorldSettings world) {
    world.FirstPlatform.size.width = 60'000;
    return Calm(std::move(world));
}

WorldSettings WithEnemies(WorldSettings world, int kind) {
    // Copies `world` instead of moving it, since Calm empties EnemyKinds and the next line still
    // reads the caller's list. A kind beyond that list makes `at` throw.
    WorldSettings crowded = WithRunUp(world);
    crowded.EnemyKinds = {world.EnemyKinds.at(kind)};
    crowded.EnemyOdds = 1;
    return crowded;
}

WorldSettings WithThreats(WorldSettings world, double speed) {
    world = WithRunUp(std::move(world));
    world.SpawnRangeY = {500, 500};
    // Short and close together, since only a new platform can start an alert.
    world.PlatformWidths = {60, 60, 60};
    world.SpawnOffsetX = world.SpawnLead = 0;
    world.GapBands = {{0, 0}};
    world.ThreatBands = {{.alert_delay = 1500ms, .speed = speed}};
    world.ThreatOdds = 1;
    return world;
}

RunHarness::RunHarness(const WorldSettings& world, HarnessOptions options) : Harness(std::move(options)) {
    // The factory holds its own copy of the world, so the caller's may be gone when a scene is
    // built.
    app.engine.AddScene("trial", [this, world] { return std::make_unique<RunnerScene>(app, world); });
    app.engine.ShowScene("trial", Effect::Crossfade);
    TakeCalls();
    Step();
}

int RunHarness::TryJumps(int touches) {
    // Forgets earlier calls, so that the count covers these touches alone. Each round takes six
    // steps, one within Jump and five here.
    TakeCalls();
    while (touches-- > 0) {
        Jump();
        Step(5);
    }
    return TakeSounds("jump.wav");
}

void RunHarness::Ride() {
    CallBoard();
    StepsTo([this] { return Pose() == "Aj1B1"; });
}

void RunHarness::ShootAt(const DisplayObject& target) {
    StepsTo([&] { return target.X() < Stage().W / 2; });
    Shoot();
    Step(5);
}

void RunHarness::DropOnto(const Handle<DisplayObject>& stomp_line, double aim) {
    constexpr double kPull = Run::kGravity * Physics::kUnitsPerMetre, kPush = Hero::JumpVelocity;
    const Sprite& hero = HeroSprite();
    StepsTo([&] {
        // The time is the later root of push * t - pull * t * t / 2 = rise, when he is on his way
        // down. With a push of 400, a pull of 1000 and a rise of 60 it is (400 + 200) / 1000 = 0.6
        // s, so for a line moving at -200 he jumps when it is 120 away. A line above his reach
        // gives NaN, which keeps the condition false.
        const double rise = hero.Y() + Hero::kHeight / 2 - stomp_line->Y();
        const double seconds = (kPush + std::sqrt(kPush * kPush - 2 * kPull * rise)) / kPull;
        return stomp_line->X() + stomp_line->GetBody()->Velocity().x * seconds + aim <= hero.X();
    });
    Jump();
    StepsTo([&] { return !stomp_line->IsVisible() || IsOver(); });
}

void RunHarness::LayFloor() {
    constexpr Size kSize{2000, 100};
    const auto ground = Tagged(Tag::Platform);
    // A solid platform must already be there to take the height from. Half the floor's height is
    // added below because `at` is its middle.
    const double top = (*std::ranges::find_if(ground, IsSolid))->Bounds().Top() - 1;
    const Handle<Rect> floor =
        CurrentScene().Root().AddRect({.size = kSize, .at = {0, top + kSize.height / 2}, .alpha = 0});
    floor->SetTag(Tag::Platform);
    CurrentScene().World().AddBody(*floor, {.type = BodyType::Static});
}

void RunHarness::Fall() {
    HeroSprite().SetY(10 * Stage().H);
    Step();
}

Sprite& RunHarness::HeroSprite() const {
    for (const auto& object : Objects())
        if (IsSolid(object) && object->GetBody()->Type() == BodyType::Dynamic)
            return dynamic_cast<Sprite&>(*object);
    throw std::logic_error("there is no hero in " + SceneName());
}

std::string_view RunHarness::Pose() const {
    return SequenceOf(HeroSprite());
}

std::vector<Handle<DisplayObject>> RunHarness::Tagged(Tag tag) const {
    std::vector<Handle<DisplayObject>> objects = Objects();
    std::erase_if(objects, [tag](const auto& object) { return object->GetTag() != tag; });
    std::ranges::stable_sort(objects, {}, [](const auto& object) { return object->X(); });
    return objects;
}

Handle<DisplayObject> RunHarness::WaitFor(Tag tag) {
    return FirstToCome(*this, NameOf(tag), [&] { return Tagged(tag); }).front();
}

Handle<DisplayObject> RunHarness::WaitFor(std::string_view file) {
    return FirstToCome(*this, file, [&] { return Pictures(file); }).front();
}

std::vector<Handle<DisplayObject>> RunHarness::WaitForNew(Tag tag) {
    const auto known = Tagged(tag);
    return FirstToCome(*this, NameOf(tag), [&] {
        auto objects = Tagged(tag);
        // Compares the objects themselves, not their number, so a new one is noticed even if an
        // old one goes meanwhile.
        std::erase_if(objects, [&](const auto& object) { return std::ranges::count(known, object) > 0; });
        return objects;
    });
}

int RunHarness::Depth(std::string_view file) const {
    const auto objects = Objects();
    // Searches from the end, so that the frontmost match wins. The start of a file's name is
    // enough to match.
    int depth = static_cast<int>(objects.size()) - 1;
    while (depth >= 0 && !FileOf(*objects[depth]).starts_with(file)) --depth;
    return depth;
}

int RunHarness::ShownMetres() const {
    for (const std::string& text : Texts())
        if (text.ends_with('m') && text.find_first_not_of("0123456789") == text.size() - 1)
            return std::stoi(text);
    throw std::logic_error("no distance shows in " + SceneName());
}

void RunHarness::RunTo(int metres) {
    StepUntil([&] { return ShownMetres() >= metres || IsOver(); }, kPatience);
    if (ShownMetres() < metres) throw std::logic_error("the run ended at " + std::to_string(ShownMetres()));
}

int RunHarness::StepsTo(const std::function<bool()>& done) {
    const Steps start = app.engine.Now();
    if (!StepUntil(done, kPatience)) throw std::logic_error("waited in vain");
    return static_cast<int>((app.engine.Now() - start).count());
}

int RunHarness::TakeSounds(std::string_view file) {
    // Equality of calls covers `value` too, so only sounds noted without one are counted.
    return static_cast<int>(std::ranges::count(TakeCalls("sound"), Call{"sound", std::string(file)}));
}

std::string_view SequenceOf(const DisplayObject& sprite) {
    return dynamic_cast<const Sprite&>(sprite).CurrentSequence().name;
}

}  // namespace orvik
