#include "window/real_game.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>
#include <sstream>

namespace orvik {
namespace {

namespace fs = std::filesystem;

// This spot is world 1 in world select, moves a story on and leaves a run that is over. In a run it is no
// control, so it can be clicked without knowing how far the game has come.
constexpr Vec2 kOnward{240, 32};

// A game without a window, at a scene that has come to rest: what the real one is going to look like.
class Twin : public Harness {
public:
    explicit Twin(const std::string& scene) : Harness({.scene = scene, .screen = RealGame::kScreen}) {
        Wait(3500ms);
    }
};

class RealWindow : public testing::Test {
protected:
    RealGame Launch(const std::string& scene, const Process::Command& within = {}) const {
        return {desktop, data_home.Path(), scene, within};
    }

    static bool ComesToShow(const RealGame& game, const Twin& twin) {
        return Eventually([&] { return game.LooksLike(twin); });
    }

    static bool EndsWell(RealGame& game) {
        return Eventually([&] { return game.Program().HasEnded(); }) && game.Program().Status() == 0;
    }

    // Waits until every store has been written.
    bool ComesToSave() {
        const auto has_file = [this](const ValueStore* store) {
            return fs::exists(documents / (store->Name() + ".txt"));
        };
        return Eventually([&] { return std::ranges::all_of(menu.app.stores.All(), has_file); });
    }

    double Saved(const std::string& store) const {
        FolderFiles files(documents);
        return ValueStore(files, store).Get();
    }

    VirtualDesktop desktop;
    TemporaryFolder data_home;
    const fs::path documents = data_home.Path() / "orvik";
    Twin menu{"menu"}, level_select{"levelselect"};
};

TEST_F(RealWindow, ClicksLeadIntoARunWithMusicAKeyJumpsAndTheProgressOutlivesSigterm) {
    RealGame game = Launch("logo");
    ASSERT_TRUE(ComesToShow(game, menu));
    game.Click(menu.FindText("Play")->Position());
    ASSERT_TRUE(ComesToShow(game, level_select));
    EXPECT_FALSE(game.HasPlayed("musiclvl1.mp3"));
    ASSERT_TRUE(Eventually([&] {
        game.Click(kOnward);
        return game.HasPlayed("musiclvl1.mp3");
    }));

    EXPECT_FALSE(game.HasPlayed("jump.wav"));
    ASSERT_TRUE(Eventually([&] {
        game.Press("space");
        game.Click(kOnward);
        return game.HasPlayed("jump.wav");
    }));

    game.Program().Signal(SIGTERM);
    ASSERT_TRUE(EndsWell(game));
    const double distance = Saved("dist");
    EXPECT_GT(distance, 0);

    // Had the game forgotten that the story was told, one click would not be enough.
    RealGame next = Launch("levelselect");
    ASSERT_TRUE(ComesToShow(next, level_select));
    next.Click(kOnward);
    ASSERT_TRUE(Eventually([&] { return next.HasPlayed("musiclvl1.mp3"); }));
    next.Program().Signal(SIGTERM);
    ASSERT_TRUE(EndsWell(next));
    EXPECT_GE(Saved("dist"), distance);
}

TEST_F(RealWindow, AResizedWindowHasBarsAndClicksStillLandRight) {
    for (const SDL_Point size : {SDL_Point{1250, 640}, {480, 800}}) {
        RealGame game = Launch("menu");
        ASSERT_TRUE(ComesToShow(game, menu));
        game.Resize(size);
        ASSERT_TRUE(ComesToShow(game, menu));
        game.Click(menu.FindText("Play")->Position());
        ASSERT_TRUE(ComesToShow(game, level_select));
        game.Close();
        ASSERT_TRUE(EndsWell(game));
        EXPECT_EQ(Saved("basementNum"), 2);
        fs::remove_all(documents);
    }
}

TEST_F(RealWindow, MinimisingSavesAndTheGameGoesOnWhenItIsBack) {
    RealGame game = Launch("menu");
    ASSERT_TRUE(ComesToShow(game, menu));
    EXPECT_FALSE(fs::exists(documents));
    game.Click(menu.FindText("Play")->Position());  // world select is still sliding in when the window goes
    game.Handle("windowminimize");
    ASSERT_TRUE(ComesToSave());

    fs::remove_all(documents);
    game.Handle("windowactivate");
    ASSERT_TRUE(ComesToSave());
    EXPECT_TRUE(ComesToShow(game, level_select));
}

TEST_F(RealWindow, EachSignalSavesAndEndsEvenASuspendedGame) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        RealGame game = Launch("levelselect");
        ASSERT_TRUE(ComesToShow(game, level_select));
        game.Handle("windowminimize");
        ASSERT_TRUE(ComesToSave());
        fs::remove_all(documents);
        game.Program().Signal(signal);
        ASSERT_TRUE(EndsWell(game)) << "signal " << signal;
        EXPECT_EQ(Saved("basementNum"), 2);
        fs::remove_all(documents);
    }
}

TEST_F(RealWindow, OnAFullDiskTheGameSaysOnceThatItCannotSaveAndEndsWell) {
    // The data home becomes a small disk that only the game sees, and is full before the game starts.
    const std::string fill =
        R"(mount -t tmpfs -o size=64k tmpfs "$0" && { head -c 1M /dev/zero >"$0/.filler" 2>/dev/null; exec "$@"; })";
    const Process::Command on_a_full_disk = {
        "unshare", "--mount", "--propagation", "private", geteuid() == 0 ? "--" : "--map-root-user", "sh",
        "-c",      fill,      data_home.Path()};
    RealGame game = Launch("credit", on_a_full_disk);
    const Twin credits("credit");
    if (!Eventually([&] { return game.LooksLike(credits) || game.Program().HasEnded(); }) ||
        game.Program().HasEnded())
        GTEST_SKIP() << "no mount namespace for a full disk here: " << game.Program().Errors();

    game.Click({30, 295});  // the music switch
    game.Handle("windowminimize");
    ASSERT_TRUE(Eventually([&] { return game.Program().Errors().find("Cannot save") != std::string::npos; }));
    game.Handle("windowactivate");
    game.Program().Signal(SIGINT);
    ASSERT_TRUE(EndsWell(game));
    std::vector<std::string> lines;
    std::istringstream errors(game.Program().Errors());
    for (std::string line; std::getline(errors, line);)
        if (!line.starts_with("CRITICAL:")) lines.push_back(line);  // the stand-in sound card's notice
    EXPECT_THAT(lines, testing::ElementsAre("Cannot save the game in " + documents.string() +
                                            ": No space left on device"));
    EXPECT_TRUE(fs::is_empty(data_home.Path()));
}

}  // namespace
}  // namespace orvik
