/*
 * Lets a monkey loose in each scene and then asks whether the game is still whole. Abuse checks
 * the money at every step, goes back to the title, and compares the saves with what a second start
 * reads. Another test runs two equal games side by side and compares them after each step, so
 * chance must come from the seeds alone.
 */
#include "whole_game/monkey.h"

#include <gmock/gmock.h>

#include <cmath>

#include "scenes.h"
#include "whole_game/ways.h"

namespace orvik {
namespace {

constexpr int kSteps = 2000;
constexpr int kStepsBetweenDrawings = 400;
constexpr Size kSmallScreens[] = {{480, 320}, {568, 320}, {512, 384}};

enum class Save { Empty, Rich, Damaged };

std::map<std::string, double> RichSave() {
    std::map<std::string, double> saved{{"money", 30000}, {"talkOver", 1}, {"WorldP2", 1}, {"WorldP5", 1}};
    for (int world = 2; world <= kWorldCount; ++world) saved["World" + std::to_string(world)] = 1;
    for (int pair = 2; pair <= 20; ++pair) saved["shoe" + std::to_string(pair)] = 1;
    return saved;
}

// Spoils half of the files that a game has saved, each in a way of its own.
void Damage(const std::filesystem::path& data, Random& chance) {
    // One of these has its length given, as it holds a zero byte that would otherwise end it.
    const std::string kRubbish[] = {"",
                                    "{\"money\": 12",
                                    std::string("\xff\0\xfe", 3),
                                    "[1]",
                                    "nan",
                                    "-7",
                                    "1e300",
                                    "{\"money\": \"much\"}",
                                    "{\"money\": null}",
                                    "{\"money\": -3}",
                                    "{\"money\": 0.5}",
                                    "{\"money\": 2}",
                                    "{\"money\": 77}",
                                    "{\"money\": 1e308}",
                                    "{\"money\": 1e999}"};
    Harness earlier({.saved = RichSave(), .data = data});
    // The names come from the game's own stores, so a new store gets its share of damage without a
    // change here.
    for (const ValueStore* store : earlier.app.stores.All())
        if (chance.OneIn(2)) FolderFiles(data).Write(store->Name() + ".txt", chance.OneOf(kRubbish));
    for (const std::string world : {"", "2", "3", "4", "5"})
        if (chance.OneIn(2))
            FolderFiles(data / "saves").Write("highscore" + world + ".txt", chance.OneOf(kRubbish));
}

// Every piece that was started has been stopped.
void ExpectSilence(const Calls& calls) {
    // At most one piece may play at a time. Music a, stop a, music b, stop b passes, while music b
    // before stop a fails at b. A stop for another piece changes nothing.
    std::optional<std::string> playing;
    for (const Call& call : calls) {
        if (call.kind == "stop" && call.subject == playing) playing.reset();
        if (call.kind != "music") continue;
        EXPECT_EQ(playing, std::nullopt) << "under " << call;
        playing = call.subject;
    }
    EXPECT_EQ(playing, std::nullopt);
}

// A failed ASSERT leaves only this function, so RandomUse goes on to the next save.
void Abuse(const HarnessOptions& options) {
    Harness game(options);
    Monkey monkey(game, options.seed);
    const auto first_objects = game.Objects();
    // A spoilt save may start below zero, and then the money must not sink further. A start at -3
    // gives a floor of -3, one at 30000 a floor of 0.
    const double least_money = std::min(game.app.stores.money.Get(), 0.0);
    for (int step = 1; step <= kSteps; ++step) {
        monkey.Step();
        const double money = game.app.stores.money.Get();
        ASSERT_TRUE(std::isfinite(money) && money >= least_money)
            << money << " coins in " << game.SceneName();
        if (step % kStepsBetweenDrawings == 0) game.Draw();
    }

    monkey.LiftFingers();
    ASSERT_TRUE(MoveOnTo(game, "menu")) << "stuck in " << game.SceneName();
    Choose(game, "Play");
    game.Wait(Engine::kEffectTime);
    ASSERT_EQ(game.SceneName(), "levelselect");
    // These handles were taken in the first scene. The game has since moved on to world select, so
    // none may still lead to a living object.
    EXPECT_TRUE(std::ranges::none_of(first_objects, [](const auto& object) { return !!object; }));
    ExpectSilence(game.TakeCalls());
    EXPECT_THAT(game.ConsoleLines(), testing::Each(testing::Not(testing::AnyOf(
                                         testing::StartsWith("Cannot"), testing::HasSubstr("no scene")))));

    // The game is told to exit before the second one opens the same folder. The two lists of
    // stores are then compared by position.
    game.app.engine.Send(LifeCycle::Exit);
    Harness next({.data = game.DataFolder()});
    const std::vector<ValueStore*> left = game.app.stores.All(), found = next.app.stores.All();
    for (std::size_t i = 0; i < left.size(); ++i)
        EXPECT_EQ(found[i]->Get(), left[i]->Get()) << left[i]->Name();
}

// Whether two games would draw exactly the same.
bool LookAlike(const Harness& one, const Harness& other) {
    // The order of the quads counts too, since two that change places may cover each other
    // differently.
    DrawList ones, others;
    one.CurrentScene().Root().Draw(ones);
    other.CurrentScene().Root().Draw(others);
    const auto look = [](const Quad& quad) {
        return std::tie(quad.place.at, quad.place.scale, quad.place.rotation, quad.size, quad.color,
                        quad.alpha, quad.file, quad.frame);
    };
    return std::ranges::equal(ones, others, {}, look, look);
}

using RandomUse = testing::TestWithParam<std::string_view>;  // a scene's name

// Each repetition of --gtest_repeat with --gtest_shuffle tries other seeds.
TEST_P(RandomUse, BreaksNothingAndLeavesAWayBackToTheTitle) {
    const std::string scene(GetParam());
    // The factor of 10 leaves room for the four seeds of one test. A random seed of 7 gives 71 to
    // 74 and 8 gives 81 to 84. Without shuffling they are 1 to 4.
    std::uint64_t seed = GTEST_FLAG_GET(shuffle) ? 10 * testing::UnitTest::GetInstance()->random_seed() : 0;
    for (const Save save : {Save::Empty, Save::Rich, Save::Damaged, Save::Damaged}) {
        SCOPED_TRACE(testing::Message() << "seed " << ++seed);
        // The name goes in so that scenes do not all get the same draws. For game2 and seed 1 this
        // is 1 + 5 + 50, where 50 is the code of the character 2.
        Random chance(seed + scene.size() + scene.back());
        const TemporaryFolder data;
        HarnessOptions options{.scene = scene,
                               .seed = static_cast<std::uint64_t>(chance.Between(1, 1000000)),
                               .screen = chance.OneOf(kSmallScreens),
                               .data = data.Path()};
        if (save == Save::Rich) options.WithAdverts().WithLeaderboards().saved = RichSave();
        if (save == Save::Damaged) Damage(data.Path(), chance);
        // A player only comes to a router from a scene that has told it the way.
        if (scene == "basementReload" || scene == "basementChange") options.saved["basementNum"] = 1;
        Abuse(options);
    }
}

TEST_P(RandomUse, GivesTheSameGameStepForStepFromTheSameSeed) {
    const HarnessOptions options{.scene = std::string(GetParam()), .saved = RichSave(), .seed = 7};
    Harness one(options), other(options);
    Monkey one_monkey(one, 1), other_monkey(other, 1);
    for (int step = 0; step < kSteps; ++step) {
        one_monkey.Step();
        other_monkey.Step();
        ASSERT_EQ(one.SceneName(), other.SceneName()) << "step " << step;
        ASSERT_EQ(one.TakeCalls(), other.TakeCalls()) << "step " << step;
        ASSERT_TRUE(LookAlike(one, other)) << "step " << step;
    }
    // The next number shows whether both games have drawn equally often, even where a surplus draw
    // has not changed anything on the screen yet.
    EXPECT_EQ(one.app.engine.Chance().Between(0, 1000000), other.app.engine.Chance().Between(0, 1000000));
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomUse, testing::ValuesIn(SceneNames()));

// Without this, a game that ignored its seed would pass the test above.
TEST(Seed, AnotherGivesAnotherRun) {
    Harness one({.scene = "game", .seed = 1}), other({.scene = "game", .seed = 2});
    one.Wait(2s);
    other.Wait(2s);
    EXPECT_FALSE(LookAlike(one, other));
}

}  // namespace
}  // namespace orvik
