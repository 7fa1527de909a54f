/*
 * Drives whole runs through RunHarness and compares what differs between the worlds: music, saved
 * files, distances, reactions of enemies, draw order and timing. Tests build the harness from a
 * scene name or from WorldSettings reshaped by helpers such as Endless, WithEnemies or
 * WithThreats. The run is stepped until a condition holds, and then stores, recorded calls or
 * sprites are checked. Every table row gets a new harness, so nothing carries over between cases,
 * but inside a case the order counts: the floor is laid before waiting for an enemy to stomp or
 * shoot, and Ride comes before a shot.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "support/run_harness.h"
#include "worlds/worlds.h"

// The small ways in which one world is not like the next.
namespace orvik {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

// Keeps order and repeats, so a test can check how often something was asked for as well as what.
// The subject is dereferenced unchecked, so a kind may be asked for only if its calls carry one.
std::vector<std::string> Subjects(const Calls& calls, std::string_view kind) {
    std::vector<std::string> subjects;
    for (const Call& call : calls)
        if (call.kind == kind) subjects.push_back(*call.subject);
    return subjects;
}

TEST(Worlds, EachHasItsMusicItsBestAndItsOrderOfRequests) {
    const struct {
        const char *scene, *music, *best;
        std::vector<std::string> requests;
    } kCases[] = {{"game", "musiclvl1.mp3", "highscore.txt", {"enemy", "space1", "dist1"}},
                  {"game2", "river.mp3", "highscore2.txt", {"enemy", "dist1", "desert1"}},
                  {"game3", "mario.mp3", "highscore3.txt", {"enemy", "dist1", "land1"}},
                  {"game4", "ancienthills.mp3", "highscore4.txt", {"dist1", "enemy", "fantasy1"}},
                  {"game5", "binary.mp3", "highscore5.txt", {"dist1", "enemy", "binary1"}}};
    for (const auto& [scene, music, best, requests] : kCases) {
        RunHarness game(HarnessOptions{.scene = scene}.WithLeaderboards());
        // Nobody touches the controls here: the run ends by itself, and the calls up to that
        // moment are the expected ones.
        game.StepsTo([&] { return game.IsOver(); });
        const Calls calls = game.TakeCalls();
        EXPECT_THAT(Subjects(calls, "music"), ElementsAreArray({music}));
        // Two entries mean exactly two saves, both to this world's own file; a save to another
        // world's file would fail as well.
        EXPECT_THAT(Subjects(calls, "save"), ElementsAreArray({best, best}));
        // Comparing whole vectors makes the order count: the first three worlds ask for "enemy"
        // first, the last two for "dist1".
        EXPECT_EQ(Subjects(calls, "score"), requests);
    }
}

TEST(Worlds, TheHeroDropsOntoTheFirstBlockAndTheNextFollowsAtItsDistance) {
    const struct {
        const char* scene;
        // Y grows downwards, so the highest allowed top edge is the smaller number.
        double feet, gap, highest, lowest;
    } kCases[] = {{"game", 235, 150, 270, 285},
                  {"game2", 235, 150, 270, 285},
                  {"game3", 215, 150, 250, 265},
                  {"game4", 225, 225, 225, 255},
                  {"game5", 205, 225, 195, 225}};
    for (const auto& [scene, feet, gap, highest, lowest] : kCases) {
        SCOPED_TRACE(scene);
        RunHarness game({.scene = scene});
        const auto first = game.Tagged(Tag::Platform).back();
        game.Wait(1s);
        EXPECT_NEAR(game.HeroSprite().Bounds().Bottom(), feet, 0.5);
        const Box next = game.WaitForNew(Tag::Platform).back()->Bounds();
        // Accepts a distance from gap to gap + 5, so 150 to 155 in "game", and nothing shorter
        // than the gap. Both edges are read at the same moment, since `first` is a handle to the
        // moving block and not a copy of where it was.
        EXPECT_NEAR(next.Left() - first->Bounds().Right(), gap + 2.5, 2.5);
        EXPECT_GE(next.Top(), highest);
        EXPECT_LE(next.Top(), lowest);
    }
}

TEST(Worlds, ARunOpensTheNextFromItsGoalOnAndNotAStepBefore) {
    const struct {
        WorldSettings world;
        int opens, goal;
    } kCases[] = {{World1(), 2, 2000}, {World2(), 3, 2500}, {World3(), 4, 2500}, {World4(), 5, 2500}};
    for (const auto& [world, opens, goal] : kCases) {
        // For World1 this means 1998, which must open nothing, and 2000, which must open world 2.
        for (const int metres : {goal - 2, goal}) {
            RunHarness game(Endless(world));
            game.RunTo(metres);
            // Reaching the goal is not enough: the flag is still 0 while the hero runs and is set
            // only once the run is over.
            EXPECT_EQ(game.app.stores.World[opens].Get(), 0);
            game.Fall();
            // Looks at all the flags, so that a run which opens some other world as well is
            // caught. The comparison yields true, that is 1, for just one flag, and only in the
            // run that reached the goal.
            for (int flag = 2; flag <= kWorldCount; ++flag)
                EXPECT_EQ(game.app.stores.World[flag].Get(), flag == opens && metres == goal)
                    << flag << metres;
        }
    }
}

// The fall comes at once, so the run itself is far too short to open anything and only the stored
// best can. With 2500 stored, "game2" opens world 3 when the run ends, whereas "game3" has opened
// world 4 before it begins. In "game" even 9000 does nothing, although a run of 2000 metres does.
// In "game4", 2499.9 is not rounded up to the goal.
TEST(Worlds, AStoredBestOpensTheNextAtTheStartOrAtTheEndOrNever) {
    const struct {
        const char *scene, *file;
        double best;
        int opens;
        bool at_start, at_end;
    } kCases[] = {{"game", "highscore.txt", 9000, 2, false, false},
                  {"game2", "highscore2.txt", 2500, 3, false, true},
                  {"game3", "highscore3.txt", 2500, 4, true, true},
                  {"game4", "highscore4.txt", 2500, 5, true, true},
                  {"game4", "highscore4.txt", 2499.9, 5, false, false},
                  {"game5", "highscore5.txt", 2900, 5, false, false}};
    for (const auto& [scene, file, best, opens, at_start, at_end] : kCases) {
        RunHarness game({.scene = scene, .bests = {{file, best}}});
        EXPECT_EQ(game.app.stores.World[opens].Get(), at_start) << scene;
        game.Fall();
        EXPECT_EQ(game.app.stores.World[opens].Get(), at_end) << scene;
    }
}

TEST(Worlds, TheCutInTakesATenthOfASecondLongerAfterTheFirst) {
    for (const auto& [scene, time] :
         {std::pair{"game", 1800ms}, {"game2", 1900ms}, {"game3", 1900ms}, {"game4", 1900ms}}) {
        RunHarness game({.scene = scene});
        game.CallBoard();
        // The time runs from the call for the board to the first step at which the distance is
        // above 0, which serves as the sign that the cut-in is over.
        EXPECT_EQ(Steps(game.StepsTo([&] { return game.app.stores.dist.Get() > 0; })), time) << scene;
    }
}

TEST(Worlds, EachKindOfEnemyTakesStompsAndShotsInItsOwnWay) {
    const struct {
        WorldSettings world;
        int kind;
        const char* stomped;
        // Both counts are what one hit adds to the kills, 0 or 1; the two strings are the
        // sequences the enemy must show afterwards.
        int stomp_counts;
        const char* shot;  // null where there is no gun
        int shot_counts;
    } kCases[] = {{World1(), 0, "AtomD", 1, "AtomDS", 1},   {World2(), 0, "AtomD", 0, "AtomDS", 1},
                  {World2(), 1, "AtomD2", 0, "Atom2DS", 1}, {World3(), 0, "AtomD", 0, "AtomDS", 0},
                  {World3(), 1, "AtomD2", 0, "Atom2DS", 1}, {World4(), 0, "AtomD", 0, "AtomDS", 1},
                  {World5(), 0, "Atom", 0, nullptr, 0}};
    for (const auto& [world, kind, stomped, stomp_counts, shot, shot_counts] : kCases) {
        const EnemyKind& tags = world.EnemyKinds[kind];
        SCOPED_TRACE(tags.walk.sheet.file);
        RunHarness game(WithEnemies(world, kind));
        game.LayFloor();
        auto enemy = game.WaitFor(tags.tag);
        game.DropOnto(game.WaitFor(tags.head_tag));
        EXPECT_EQ(SequenceOf(*enemy), stomped);
        EXPECT_EQ(game.app.stores.killed.Get(), stomp_counts);
        if (!shot) continue;

        // The handle turns false when its object is gone. Without this wait, the next WaitFor
        // could find the stomped enemy again instead of a fresh one.
        game.StepsTo([&] { return !enemy; });
        game.Ride();
        enemy = game.WaitFor(tags.tag);
        game.ShootAt(*enemy);
        EXPECT_EQ(SequenceOf(*enemy), shot);
        // The store is not reset between the two hits, so the sum is expected: 1 + 1 = 2 in
        // World1, 0 + 1 = 1 in World2, and still 0 for the first kind in World3.
        EXPECT_EQ(game.app.stores.killed.Get(), stomp_counts + shot_counts);
    }
}

TEST(Worlds, OnlyTheFirstKindIsGroundAndOnlyTheBigBrotherKeepsHisSideLine) {
    const struct {
        WorldSettings world;
        int kind, jumps;
        std::size_t disarmed;
    } kCases[] = {{World2(), 0, 2, 0}, {World2(), 1, 1, 1}, {World3(), 0, 2, 0}, {World3(), 1, 1, 0}};
    for (const auto& [world, kind, jumps, disarmed] : kCases) {
        SCOPED_TRACE(world.EnemyKinds[kind].walk.sheet.file);
        RunHarness game(WithEnemies(world, kind));
        game.LayFloor();
        game.DropOnto(game.WaitFor(world.EnemyKinds[kind].head_tag));
        EXPECT_EQ(game.Tagged(Tag::Disarmed).size(), disarmed);
        // Of three tries, 2 succeed when the head counted as a landing and gave both jumps back; 1
        // is what remains when it did not and one jump is already spent.
        EXPECT_EQ(game.TryJumps(3), jumps);
    }
}

TEST(Worlds, AnOlderEnemyOfTheOtherKindTakesTheShotWithItsOwnPictures) {
    WorldSettings world = WithEnemies(World3());
    // WithEnemies has changed the list of kinds, so the world's own list is put back to let both
    // kinds turn up in one run.
    world.EnemyKinds = World3().EnemyKinds;
    world.EnemyOdds = 2;
    world.PlatformWidths = {196, 196, 196};
    // Which kinds come first depends on the seed, so seeds are tried until an Alien is followed by
    // an Alien2. The first such run decides the test; if none of the 30 has that order, the test
    // fails instead of passing unchecked.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        RunHarness game(world, {.seed = seed});
        game.LayFloor();
        game.Ride();
        game.StepsTo([&] { return game.Pictures("koopa").size() == 2; });
        const auto older = game.Pictures("koopa")[0], newer = game.Pictures("koopa")[1];
        if (older->GetTag() != Tag::Alien || newer->GetTag() != Tag::Alien2) continue;

        newer->SetX(200);
        game.ShootAt(*newer);
        // The shot is aimed at the newer enemy, yet the older one changes its picture while the
        // newer keeps its sequence. The kill still goes by the newer one's kind: in World3 a shot
        // at the first kind adds 0 and at the second adds 1, so the 1 below can only come from the
        // second.
        EXPECT_EQ(FileOf(*older), "koopadeadorange.png");
        EXPECT_EQ(SequenceOf(*newer), "Atom2");
        EXPECT_EQ(game.app.stores.killed.Get(), 1) << "the kind that was touched decides what counts";
        return;
    }
    FAIL() << "no run began with an orange one and then a yellow one";
}

TEST(Worlds, TheForegroundCoversEveryEnemyButTheBigBrotherAndTheHintsWithThem) {
    const struct {
        WorldSettings world;
        int kind;
        bool enemy_in_front;
    } kCases[] = {{World2(), 0, false}, {World2(), 1, true}, {World3(), 1, false}};
    for (const auto& [world, kind, enemy_in_front] : kCases) {
        WorldSettings busy = WithEnemies(world, kind);
        busy.ForegroundOdds = 1;
        RunHarness game(busy);
        // Read from `busy` at index 0, since WithEnemies has changed the list and `kind` is an
        // index into the world's own.
        const std::string& enemy = busy.EnemyKinds[0].walk.sheet.file;
        game.WaitFor(enemy);
        // A greater depth is nearer to the viewer. For World2's second kind the order from back to
        // front is gunbutton, foreground, enemy, chargeback; for the others the foreground lies
        // over the enemy too.
        EXPECT_EQ(game.Depth(enemy) > game.Depth(busy.ForegroundArt), enemy_in_front) << enemy;
        EXPECT_GT(game.Depth(busy.ForegroundArt), game.Depth("gunbutton")) << enemy;
        EXPECT_GT(game.Depth("chargeback"), game.Depth(enemy)) << enemy;
    }
}

TEST(Worlds, AShotMissileJustVanishesAfterTheFirst) {
    for (const WorldSettings& world : {World2(), World3()}) {
        RunHarness game(WithThreats(world));
        game.LayFloor();
        game.Ride();
        const auto missile = game.WaitFor(Tag::Missile);
        game.ShootAt(*missile);
        EXPECT_FALSE(missile);
        EXPECT_THAT(game.Pictures("explosion"), IsEmpty());
    }
}

TEST(Worlds, NoAlertStartsBetweenTwoBands) {
    WorldSettings world = WithThreats(World2());
    // The first band ends at 10 metres, before its delay of one second has led to an alert, and
    // nothing applies until 300. So the first alert to show must fall between 300 and 310.
    world.ThreatBands = {{.to = 10, .alert_delay = 1s, .speed = -500},
                         {.from = 300, .alert_delay = 1s, .speed = -500}};
    RunHarness game(world);
    game.LayFloor();
    game.WaitFor("alert.png");
    EXPECT_NEAR(game.ShownMetres(), 305, 5);
}

// The previous threat, as it leaves the screen, makes the run lose track of the alert that is showing.
TEST(Worlds, ALaunchAfterTheEndStandsStillInFrontOfThePanelExceptInWorld3) {
    const struct {
        WorldSettings world;
        Tag tag;
        bool in_front;
    } kCases[] = {{World1(), Tag::Missile, true},
                  {World2(), Tag::Missile, true},
                  {World3(), Tag::Missile, false},
                  {World4(), Tag::Flyer, true},
                  {World5(), Tag::Flyer, true}};
    for (const auto& [world, tag, in_front] : kCases) {
        SCOPED_TRACE(world.BestFile);
        RunHarness game(WithThreats(world));
        game.LayFloor();
        const auto first = game.WaitFor(tag);
        // The first threat is let close in and then jumped over, so that the run is ended by the
        // fall and not by contact.
        game.StepsTo([&] { return first->X() < 250; });
        game.Jump();
        game.Wait(1s);
        game.Fall();
        // Drops the calls recorded so far, so that the single "meteor.wav" below belongs to the
        // launch after the end.
        game.TakeCalls();

        const auto late = game.WaitFor(tag);
        game.Wait(1s);
        // A second after it appeared it is still at the same x, so it was launched without getting
        // any speed.
        EXPECT_NEAR(late->X(), 565, 0.01);
        EXPECT_EQ(game.TakeSounds("meteor.wav"), 1);
        const auto objects = game.Objects();
        const Handle<DisplayObject> title = game.FindText("-Game Over-");
        // Objects are listed from back to front, so a later place than the title's means in front
        // of the panel.
        EXPECT_EQ(std::ranges::find(objects, late) > std::ranges::find(objects, title), in_front);
    }
}

TEST(World3, LeavesOutTheFigureFiveButNotItsTurn) {
    constexpr std::size_t kFiveCoins = 13;
    WorldSettings world = Endless(World3());
    world.EmptyFormations = World3().EmptyFormations;
    RunHarness game(world);
    std::set<std::size_t> sizes;
    std::set<Steps> waits;
    // The first wait only sets the clock to the arrival of a formation, so that every measured
    // time spans from one formation to the next.
    for (game.WaitForNew(Tag::Coin); game.ShownMetres() < 4000;) {
        const Steps since = game.app.engine.Now();
        sizes.insert(game.WaitForNew(Tag::Coin).size());
        waits.insert(game.app.engine.Now() - since);
    }
    EXPECT_THAT(sizes, Not(Contains(kFiveCoins)));
    // The long wait of 6 s shows that the omitted figure still uses up its turn; replacing it by
    // another figure would leave no such gap.
    EXPECT_THAT(waits, Contains(Steps(6s)));
}

TEST(World4, TwoLayersPassInFrontOfTheHeroAndFromTheSecondPlatformOnOfTheHints) {
    RunHarness game(Calm(World4()));
    EXPECT_LT(game.Depth("lvl4bk4"), game.Depth("RunningShoe/"));
    EXPECT_LT(game.Depth("RunningShoe/"), game.Depth("lvl4bk3"));
    EXPECT_LT(game.Depth("lvl4bk7"), game.Depth("jumpbutton"));
    game.WaitForNew(Tag::Platform);
    // At the start both hints and layers were in the opposite order; the second platform is what
    // brings the layers over the hints. A jump must still work afterwards.
    EXPECT_LT(game.Depth("gunbutton"), game.Depth("lvl4bk3"));
    EXPECT_LT(game.Depth("lvl4bk3"), game.Depth("lvl4bk7"));
    EXPECT_EQ(game.TryJumps(1), 1);
}

}  // namespace
}  // namespace orvik
