/*
 * Checks that saved progress survives whatever interrupts a write, and that failures are reported
 * once instead of flooding the console. The fixture gives each of its tests a temporary folder;
 * the tests write there, disturb the write and then look at what the folder holds. Size limits, a
 * change of user and changed environment variables belong to a whole process, so they are set in a
 * forked child while the parent judges the outcome.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "host/file_saves.h"
#include "host/folders.h"
#include "host/local_leaderboards.h"
#include "support/recorders.h"
#include "support/refusing_folder.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;

class SavedFiles : public testing::Test {
protected:
    // A default directory_iterator is the end, so this counts whatever lies in the folder,
    // half-written leftovers included.
    std::ptrdiff_t FileCount() const { return std::distance(fs::directory_iterator(folder.Path()), {}); }

    // Does `work` in a process of its own, and tells whether that lived to return true.
    static bool Apart(const std::function<bool()>& work) {
        const pid_t child = fork();
        // _exit runs no destructors, so the child does not tear down the fixture that the parent
        // still uses. A failed EXPECT in the child would not reach the parent's results, hence the
        // bool.
        if (child == 0) _exit(work() ? 0 : 1);
        // Only a normal exit with code 0 makes the status 0: death by SIGKILL gives 9, and if
        // waitpid fails the -1 stays.
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    // From now on, a file that grows beyond `bytes` fails there, after a call of `on_reaching`.
    static void LimitFiles(rlim_t bytes, void (*on_reaching)(int)) {
        // The hard limit drops too and an ordinary user cannot raise it again, so call this only
        // inside Apart. By default SIGXFSZ ends the process; when it is ignored, the write returns
        // an error instead.
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, on_reaching);
    }

    // Declared first, because files and saves take its path while they are being built.
    TemporaryFolder folder;
    FolderFiles files{folder.Path()};
    FileSaves saves{folder.Path()};
};

TEST_F(SavedFiles, AWriteThatFailsPartWaySaysSoAndLeavesTheOldFileWhole) {
    files.Write("money.txt", "the old text");
    saves.WriteSave("best.txt", 1234.5);
    EXPECT_TRUE(Apart([this] {
        // Three bytes still fit, so each write breaks off with a file already begun.
        LimitFiles(3, SIG_IGN);
        saves.WriteSave("best.txt", 6789.5);
        return !files.Write("money.txt", "the new text") && !files.WriteNew("photo", ".png", "a picture");
    }));
    EXPECT_EQ(files.Read("money.txt"), "the old text");
    EXPECT_EQ(saves.ReadSave("best.txt"), "1234.5");
    // These are money.txt and best.txt; a begun photo or a leftover would make it three.
    EXPECT_EQ(FileCount(), 2);
}

TEST_F(SavedFiles, KilledAtEveryByteOfAWriteTheOldTextStaysAndTheNextWriteClearsUp) {
    const std::string text = "a text that is never finished";
    files.Write("money.txt", "old");
    // The text has 29 bytes, so the limits 0 to 28 all stop it short. The handler kills the child
    // inside Write; `true` comes back only if the write got through.
    for (rlim_t byte = 0; byte < text.size(); ++byte) {
        EXPECT_FALSE(Apart([&] {
            LimitFiles(byte, [](int) { raise(SIGKILL); });
            files.Write("money.txt", text);
            return true;
        }));
        EXPECT_EQ(files.Read("money.txt"), "old");
    }
    EXPECT_TRUE(files.Write("money.txt", "new"));
    EXPECT_EQ(files.Read("money.txt"), "new");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(SavedFiles, TwoGamesSavingAtOnceAndKilledAtAnyMomentLeaveOneWholeText) {
    const std::string texts[] = {std::string(3000, 'a'), std::string(70'000, 'b')};
    const auto is_whole = [&] { return std::ranges::count(texts, files.Read("money.txt")) == 1; };
    files.Write("money.txt", texts[0]);
    for (int round = 0; round < 40; ++round) {
        std::vector<pid_t> games;
        for (const std::string& text : texts)
            if (games.emplace_back(fork()) == 0)
                while (true) files.Write("money.txt", text);
        // Round 0 kills the games at once and round 39 after 390 looks, which spreads the kills
        // over many moments. An ASSERT here would leave the test with both children still writing.
        for (int look = 0; look < 10 * round; ++look) EXPECT_TRUE(is_whole());
        for (const pid_t game : games) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        ASSERT_TRUE(is_whole());
    }
}

TEST_F(SavedFiles, AFileThatTheUserMayNotOpenIsNotReplaced) {
    files.Write("money.txt", "progress");
    // With the folder open to everyone, only the file's own permissions stand in the way of a
    // replacement.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(folder.Path() / "money.txt", fs::perms::none);
    EXPECT_TRUE(Apart([this] {
        constexpr uid_t kNobody = 65534;  // root may open anything
        return (getuid() != 0 || setuid(kNobody) == 0) && !files.Write("money.txt", "");
    }));
    EXPECT_EQ(fs::file_size(folder.Path() / "money.txt"), 8u);
}

TEST(SaveReport, AFolderThatRefusesSavesIsOneLineWithTheSystemsReasonAndKeepsItsFiles) {
    const std::pair<Refusal, std::string> kRefusals[] = {{Refusal::ReadOnly, "Permission denied"},
                                                         {Refusal::FullDisk, "No space left on device"}};
    for (const auto& [refusal, reason] : kRefusals) {
        const RefusingFolder folder(refusal);
        FolderFiles(folder.Path()).Write("money.txt", "progress");
        FileSaves(folder.Path() / "saves").WriteSave("highscore1.txt", 1234.5);
        const auto refused = folder.Run([&] {
            RecordedConsole console(false);
            SaveReport report(console);
            FolderFiles files(folder.Path(), &report);
            FileSaves saves(folder.Path() / "saves", &report);
            // Four failures, the save below included, share one report and make one line. A write
            // that succeeded would add a "wrote" line and fail the match.
            for (const char* name : {"money.txt", "dist.txt", "money.txt"})
                if (files.Write(name, "more progress")) console.lines.push_back(std::string("wrote ") + name);
            saves.WriteSave("highscore1.txt", 2000);
            return console.lines;
        });
        // Skipping ends the whole test, so the read-only case comes first in the table.
        if (!refused) GTEST_SKIP() << "this system lends a test no mount namespace for a full disk";
        EXPECT_THAT(refused->lines, testing::ElementsAre("Cannot save the game in " + folder.Path().string() +
                                                         ": " + reason));
        EXPECT_THAT(refused->changed, testing::IsEmpty());
    }
}

TEST_F(SavedFiles, SavingSaysAgainThatItFailsOnlyAfterItHasWorkedInBetween) {
    RecordedConsole console(false);
    SaveReport report(console);
    FolderFiles reported(folder.Path(), &report);
    FolderFiles elsewhere(folder.Path() / "elsewhere", &report);
    fs::create_directory(folder.Path() / "money.txt");  // a file that cannot be replaced
    const auto save = [&](FolderFiles& in, const char* name) {
        in.Write(name, "progress");
        return console.lines.size();
    };
    // Saves 1 and 2 fail with one line between them. Save 3 works, but in another folder, so save
    // 4 stays quiet. Save 5 works in this folder, though with another file, so save 6 speaks again
    // and save 7 does not.
    const std::pair<FolderFiles*, const char*> kSaves[] = {{&reported, "money.txt"}, {&reported, "money.txt"},
                                                           {&elsewhere, "dist.txt"}, {&reported, "money.txt"},
                                                           {&reported, "dist.txt"},  {&reported, "money.txt"},
                                                           {&reported, "money.txt"}};
    std::vector<std::size_t> lines;
    for (const auto& [in, name] : kSaves) lines.push_back(save(*in, name));
    EXPECT_THAT(lines, testing::ElementsAre(1, 1, 1, 1, 1, 2, 2));
    EXPECT_THAT(console.lines,
                testing::Each("Cannot save the game in " + folder.Path().string() + ": Is a directory"));
}

TEST_F(SavedFiles, TheSaveServiceGivesBackTheExactNumberOrEmpty) {
    EXPECT_EQ(saves.ReadSave("best.txt"), "empty");
    // Two thirds of a thousand need 17 digits to come back exactly, and -1.7e308 is close to the
    // largest double. A new FileSaves reads each value, so it has to come from the disk.
    for (const double value : {0.0, 2000.0 / 3, -1.7e308}) {
        saves.WriteSave("best.txt", value);
        EXPECT_EQ(std::stod(FileSaves(folder.Path()).ReadSave("best.txt")), value);
    }
    // "nan" and "inf" are words that std::stod would accept, and 1e999 is beyond a double; all
    // must read as no save.
    for (const char* damaged : {"", "far", "nan", "inf", "1e999"}) {
        files.Write("best.txt", damaged);
        EXPECT_EQ(saves.ReadSave("best.txt"), "empty") << damaged;
    }
}

TEST_F(SavedFiles, TheLeaderboardsKeepEachCategorysBest) {
    files.Write(LocalLeaderboards::kFile, R"({"enemy": "damaged", "land1": 7})");
    // Each score gets a new object, so the best so far has to come from the file: after 12, the 5
    // changes nothing.
    for (const double score : {3, 12, 5}) LocalLeaderboards(files).SetHighScore("enemy", score);
    EXPECT_THAT(files.Read(LocalLeaderboards::kFile).value(),
                testing::AllOf(testing::HasSubstr(R"("enemy": 12)"), testing::HasSubstr(R"("land1": 7)")));
}

TEST_F(SavedFiles, PhotosGoWhereTheDesktopKeepsPictures) {
    // An empty file and a relative path both fall back to Pictures in the home folder; $HOME is
    // filled in, and the line for music is passed over.
    const std::pair<std::string, std::string> kCases[] = {
        {"", "/home/jed/Pictures"},
        {"XDG_MUSIC_DIR=\"/music\"\nXDG_PICTURES_DIR=\"$HOME/My Snaps\"\n", "/home/jed/My Snaps"},
        {"XDG_PICTURES_DIR=\"/snaps\"\n", "/snaps"},
        {"XDG_PICTURES_DIR=\"nowhere\"\n", "/home/jed/Pictures"}};
    for (const auto& names : kCases) {
        const TemporaryFolder config;
        FolderFiles(config.Path()).Write("user-dirs.dirs", names.first);
        EXPECT_TRUE(Apart([&] {
            setenv("HOME", "/home/jed", 1);
            setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
            return PicturesFolder() == names.second;
        })) << names.first;
    }
}

}  // namespace
}  // namespace orvik
