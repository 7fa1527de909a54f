#include <gmock/gmock.h>

#include "host/folder_files.h"
#include "support/process.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;

// The game installed as the player's own, into ~/.local, and started by name from another folder.
TEST(Install, TheGameKeepsOutOfTheSavesFolderAndRunsFromAnywhereWithOrWithoutIt) {
    const TemporaryFolder home;
    const fs::path prefix = home.Path() / ".local", saves = prefix / "share/orvik";
    Process install(
        {"cmake", "--install", fs::path(BuiltProgram("orvik")).parent_path(), "--prefix", prefix});
    ASSERT_EQ(install.Status(), 0) << install.Errors();
    EXPECT_FALSE(fs::exists(saves));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications/orvik.desktop"));
    for (const int side : {32, 48, 64, 128, 256}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor" / size / "apps/orvik.png")) << size;
    }

    const auto start = [&] {
        // Without a display the game stops just after it has found its pictures and sounds.
        Process game({"env", "-i", "-C", "/", "ASAN_OPTIONS=detect_leaks=0", "HOME=" + home.Path().string(),
                      "PATH=" + (prefix / "bin").string() + ":/usr/bin:/bin", "SDL_VIDEODRIVER=x11",
                      "orvik"});
        EXPECT_EQ(game.Status(), 1);
        EXPECT_THAT(game.Errors(), testing::AllOf(testing::MatchesRegex("orvik: [^\n]*\n"),
                                                  testing::HasSubstr("no display")));
    };
    FolderFiles(saves / "saves").Write("highscore1.txt", "2345");
    start();
    fs::remove_all(saves);
    start();
}

}  // namespace
}  // namespace orvik
