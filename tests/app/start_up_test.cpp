/*
 * Checks what happens between launch and play: the splash, the scene that routes by a saved
 * number, the leaderboard sign-in and the adverts. Time passes in steps of a sixtieth of a second,
 * so a timed change is checked on the step before it is due and again on the step itself. The
 * sign-in events are fed by hand to an app built on a device of its own, while the other tests
 * read scenes, calls and console lines back from a harness.
 */
#include <gmock/gmock.h>

#include "support/harness.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The 209 taps take one step each and the last step makes 210, which at 60 a second is 3500 ms. A
// tap that skipped the splash would fail the check for the logo.
TEST(Splash, GoesBlackAndHandsOverAt3500MsWhateverThePlayerDoes) {
    Harness game;
    for (int step = 1; step < 210; ++step) game.Tap({240, 160});
    EXPECT_EQ(game.SceneName(), "logo");
    EXPECT_EQ(game.Objects().back()->Alpha(), 1);

    game.Step();
    ASSERT_EQ(game.SceneName(), "menu");
    EXPECT_EQ(game.app.engine.CurrentTransition()->effect, Effect::Flip);
}

TEST(Router, FollowsItsSixCodesAfterHalfASecondAndNoOthers) {
    // The codes 0 to 5 have a scene each. Any other number stays on the loading scene: 2.5 must
    // not be cut down to 2, and 1e300 is far beyond what an int can hold.
    const std::pair<double, std::string> kRoutes[] = {{0, "basement"},
                                                      {1, "basement2"},
                                                      {2, "levelselect"},
                                                      {3, "game"},
                                                      {4, "game5"},
                                                      {5, "menu"},
                                                      {6, "basementReload"},
                                                      {-1, "basementReload"},
                                                      {2.5, "basementReload"},
                                                      {1e300, "basementReload"}};
    for (const auto& [code, scene] : kRoutes) {
        Harness game({.scene = "basementReload", .saved = {{"basementNum", code}}});
        game.Step(29);
        EXPECT_THAT(game.Texts(), ElementsAre("Loading...."));
        game.Step();
        EXPECT_EQ(game.SceneName(), scene) << "code " << code;
    }
}

TEST(StartUp, SignsInOnlyInABuildForApplesStore) {
    EXPECT_FALSE(Harness().app.loggedIntoGC);
    EXPECT_TRUE(Harness(HarnessOptions().WithLeaderboards()).app.loggedIntoGC);
}

// The fake service keeps the listener that Init hands it, so the test decides when an event
// arrives. The other services are borrowed from the host, which is declared first and so outlives
// the app.
TEST(StartUp, OnlyASignInEventWithDataSignsInAndNothingSignsOut) {
    struct SlowLeaderboards : Leaderboards {
        void Init(Listener listener) override { send = std::move(listener); }
        void SetHighScore(std::string_view, double) override {}
        Listener send;
    } service;
    const Harness host;
    const Device& rest = host.app.device;
    Device device{rest.architecture, rest.console, rest.pictures, rest.audio,     rest.documents, rest.saves,
                  rest.adverts,      service,      rest.links,    rest.downloads, rest.photos};
    App app(device, HarnessOptions().WithLeaderboards().settings, kContent, 1);
    app.engine.Send(LifeCycle::Start);

    // The rows build on each other, since one app receives them in order. The last row sends the
    // same event as the second but expects true, because the third has signed the player in.
    const std::pair<SignInEvent, bool> kEvents[] = {{{"showSignIn", true}, false},
                                                    {{"init", false}, false},
                                                    {{"init", true}, true},
                                                    {{"init", false}, true}};
    for (const auto& [event, signed_in] : kEvents) {
        service.send(event);
        EXPECT_EQ(app.loggedIntoGC, signed_in) << event.type << ' ' << event.data;
    }
}

TEST(StartUp, WithoutAnAdvertUnitAdvertsAreLoadedButNeverShown) {
    Harness game;
    game.app.ads.PreLoad();
    game.app.ads.BannerAdShow();
    game.app.ads.BannerAdShow2();
    game.app.ads.BannerAdHide();
    // Two loads are the whole list: showing either banner and hiding it reach the service with no
    // call.
    EXPECT_THAT(game.TakeCalls(), ElementsAre(Call{"ad-load", "interstitial"}, Call{"ad-load", "banner"}));
    EXPECT_THAT(game.ConsoleLines(), IsEmpty());
}

TEST(StartUp, TheAdvertServicesEventsGoToTheConsole) {
    Harness game(HarnessOptions().WithAdverts());
    // No PreLoad comes first, so there is no banner to show and the service has something to
    // report.
    game.app.ads.BannerAdShow2();
    EXPECT_THAT(game.ConsoleLines(), ElementsAre("Message from the ads library: no banner is loaded"));
}

}  // namespace
}  // namespace orvik
