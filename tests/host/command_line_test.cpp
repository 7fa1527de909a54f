/*
 * Runs the built orvik program with options and checks its exit status and what it prints. Each
 * failing case must end with status 1 and a single line of complaint, and must leave the data
 * folder empty.
 */
#include <gmock/gmock.h>

#include "support/process.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(CommandLine, BadInputIsOneClearLineAndAFailureThatTouchesNoSave) {
    const TemporaryFolder data, bare;
    const std::string game = BuiltProgram("orvik"), without_assets = bare.Path() / "orvik";
    // The program is copied alone into an empty folder, so it finds no assets beside it.
    fs::copy_file(game, without_assets);
    const std::pair<Process::Command, const char*> kCommandsAndComplaints[] = {
        {{game, "--scene", "attic"}, "no scene named \"attic\""},
        {{game, "--size", "800"}, "no screen size"},
        {{game, "--size", "0x0"}, "no screen size"},
        {{game, "--size", "800x600x2"}, "no screen size"},
        {{game, "--size", "640x1136"}, "no screen size"},
        {{game, "--size", "99999999999x640"}, "no screen size"},
        {{game, "--faster"}, "--faster"},
        {{without_assets}, "no assets folder"},
        {{"SDL_VIDEODRIVER=x11", game}, "no display"},
    };
    // Each command is copied, because "env -i" and its settings are put in front. That clears the
    // environment, so the last case asks for x11 with no display to connect to, and its leading
    // setting is read by env, not by the game.
    for (auto [command, complaint] : kCommandsAndComplaints) {
        // SDL never frees its connection to the desktop's message bus, which is no leak of the game's.
        command.insert(command.begin(),
                       {"env", "-i", "ASAN_OPTIONS=detect_leaks=0", "XDG_DATA_HOME=" + data.Path().string()});
        Process process(command);
        EXPECT_EQ(process.Status(), 1);
        // MatchesRegex has to match the whole text, so a second line of errors fails the test.
        EXPECT_THAT(process.Errors(),
                    testing::AllOf(testing::MatchesRegex("orvik: [^\n]*\n"), HasSubstr(complaint)));
    }
    EXPECT_TRUE(fs::is_empty(data.Path()));
}

TEST(CommandLine, HelpNamesTheOptionsAndTheScenes) {
    Process process({BuiltProgram("orvik"), "--help"});
    EXPECT_EQ(process.Status(), 0);
    EXPECT_THAT(process.Output(), testing::AllOf(HasSubstr("--size"), HasSubstr("basementReload")));
}

}  // namespace
}  // namespace orvik
