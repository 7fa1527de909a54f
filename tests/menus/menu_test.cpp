/*
 * The tests start the game at the title menu, the credits or the collectors' screen, tap an entry,
 * and check the scene that follows and the calls made to the outside, such as opened addresses.
 * Timing is checked to the step: an entry or an animation must hold its state up to the last step
 * of a span and change right after it. The last test starts without a chosen scene and taps its
 * way through the screens into world 1.
 */
#include "menus/playing.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kPlay{335, 185}, kBasement{335, 210}, kCollectorsEntry{335, 245}, kQuestionMark{30, 30};
constexpr Milliseconds kRevealed = 2300ms;

TEST(Menu, NoEntryActsUntilTheRevealIsOver) {
    Harness game({.scene = "menu"});
    // Taking the calls here also pins down their order: the interstitial is requested before the
    // banner.
    EXPECT_THAT(game.TakeCalls(), ElementsAre(Call{"ad-load", "interstitial"}, Call{"ad-load", "banner"}));
    for (Steps step{}; step < kRevealed; ++step) {
        // All four entries are tapped on each pass, so that one which woke early would change the
        // scene and fail the check after the loop.
        for (const Vec2 at : {kBasement, kCollectorsEntry, kQuestionMark}) game.QueueTap(at);
        game.Tap(kPlay);
    }
    EXPECT_EQ(game.SceneName(), "menu");
    game.Tap(kPlay);
    EXPECT_EQ(game.SceneName(), "levelselect");
}

TEST(Menu, EachEntryLeadsOnAndOnlyTheCollectorsKeepTheTitle) {
    const std::pair<Vec2, std::string> kEntries[] = {{kPlay, "levelselect"},
                                                     {kBasement, "basement"},
                                                     {kCollectorsEntry, "follow"},
                                                     {kQuestionMark, "credit"}};
    for (const auto& [at, scene] : kEntries) {
        Harness game({.scene = "menu"});
        game.Wait(3s);
        // The handle turns false once its picture is gone, so it tells after the tap whether the
        // title outlived the menu.
        const auto title = game.Pictures("titlem").at(0);
        game.Tap(at);
        EXPECT_TRUE(IsEntering(game, scene, Effect::Crossfade));
        EXPECT_EQ(static_cast<bool>(title), scene == "follow") << scene;
    }
}

TEST(Menu, TheTitleShinesAgainAndAgain) {
    Harness game({.scene = "menu"});
    const auto& title = dynamic_cast<const Sprite&>(*game.Pictures("titlem").at(0));
    const std::pair<std::string_view, Milliseconds> kStages[] = {
        {"First", 2000ms}, {"Second", 600ms}, {"Third", 450ms}, {"First", 1000ms}, {"Second", 600ms}};
    for (const auto& [name, time] : kStages) {
        EXPECT_EQ(title.CurrentSequence().name, name);
        // All steps of the stage but one must leave the sequence as it is. The single step after
        // them brings the next one, which the following pass checks first. "First" lasts 2000ms at
        // the start and 1000ms when it comes round again.
        game.Step(StepsUntil(time).count() - 1);
        EXPECT_EQ(title.CurrentSequence().name, name);
        game.Step();
    }
}

TEST(Credits, OneTapThrowsTheMusicSwitchOnceAndItIsRemembered) {
    constexpr Vec2 kSwitch{30, 295};
    Harness game({.scene = "credit"});
    // An odd number of taps ends on muted, so the reopened game below has to show a state that
    // differs from the one it started with.
    for (const double muted : {1, 0, 1}) {
        game.Tap(kSwitch);
        EXPECT_EQ(game.app.stores.muteSound.Get(), muted);
        EXPECT_EQ(AlphaOf(game, "mute1.png"), 1 - muted);
        EXPECT_EQ(AlphaOf(game, "mute2.png"), muted);
    }
    game.app.engine.Send(LifeCycle::Exit);
    // The second game reads the first one's data folder, after Exit has been sent to the first.
    EXPECT_EQ(AlphaOf(Harness({.scene = "credit", .data = game.DataFolder()}), "mute2.png"), 1);
}

TEST(SideScreens, EachLinkOpensItsOwnAddressAndBackLeadsToTheMenu) {
    const BuildSettings settings{.MicroblogUrl = "microblog",
                                 .SocialUrl = "social",
                                 .FeedbackAddress = "us@example.com",
                                 .SoundAuthorUrl = "sound",
                                 .CollectorUrls = {"one", "two", "three"}};
    // The architecture is taken from a game of its own, since the address must carry what the
    // device reports. Spaces are written as %20.
    const std::string mail = "mailto:us@example.com?subject=Quorbit%20-%20Feedback%20-%201.0,%20" +
                             Harness().app.device.architecture + "%20&body=";
    const std::tuple<std::string, Vec2, std::string> kLinks[] = {
        {"credit", {240, 140}, "sound"},  {"credit", {190, 295}, mail},  {"credit", {240, 295}, "microblog"},
        {"credit", {290, 295}, "social"}, {"follow", {100, 120}, "one"}, {"follow", {440, 225}, "two"},
        {"follow", {240, 280}, "three"}};
    for (const auto& [scene, at, address] : kLinks) {
        Harness game({.scene = scene, .settings = settings});
        // This tap must open nothing: the list of calls below has room for the link's address
        // alone.
        game.Tap({240, 160});  // between the rows of either screen
        game.Tap(at);
        EXPECT_THAT(game.TakeCalls(), ElementsAre(Call{"open", address}));
        game.TapText("<");
        EXPECT_TRUE(IsEntering(game, "menu", Effect::Crossfade));
    }
}

TEST(Collectors, EvenALongAddressStaysOnTheScreen) {
    HarnessOptions options{.scene = "follow"};
    options.settings.CollectorUrls[1] = "https://photos.example.com/profiles/gorvatch-collects";
    Harness game(options);
    DrawList list;
    game.CurrentScene().Draw(list);
    // Quads that end in time are struck out, with 4 units of room beyond their position, so what
    // is left in the list has run over the right edge.
    std::erase_if(list, [&](const Quad& quad) { return quad.place.at.x + 4 <= game.Stage().RightEdge(); });
    EXPECT_THAT(list, IsEmpty());
}

TEST(Menus, ANewPlayerTapsFromTheSplashThroughTheStoryIntoWorld1) {
    Harness game;
    std::vector<std::string> seen{game.SceneName()};
    for (int step = 0; step < 3000 && seen.back() != "game"; ++step) {
        // Away from the menu one point serves throughout: {240, 32} is row 1 on the world select
        // and a plain tap in the story. Taps that come too early are ignored, so the loop just
        // repeats them, for at most 3000 steps.
        game.Tap(game.SceneName() == "menu" ? kPlay : Vec2{240, 32});
        if (game.SceneName() != seen.back()) seen.push_back(game.SceneName());
    }
    EXPECT_THAT(seen, ElementsAre("logo", "menu", "levelselect", "talk", "basementReload", "game"));
    EXPECT_THAT(game.ConsoleLines(), IsEmpty());
}

}  // namespace
}  // namespace orvik
