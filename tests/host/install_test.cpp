#include <gmock/gmock.h>
#include <unistd.h>

#include "host/folder_files.h"
#include "support/process.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;

// The game installed as the player's own, into ~/.local, and started by name from another folder, or as the
// menu entry starts it: by its whole path, before its folder is on the PATH. His name has a space in it.
TEST(Install, TheGameKeepsOutOfTheSavesFolderAndRunsFromAnywhereWithOrWithoutIt) {
    const TemporaryFolder user;
    const fs::path home = user.Path() / "Jed Smith", prefix = home / ".local", saves = prefix / "share/orvik";
    Process install(
        {"cmake", "--install", fs::path(BuiltProgram("orvik")).parent_path(), "--prefix", prefix});
    ASSERT_EQ(install.Status(), 0) << install.Errors();
    EXPECT_FALSE(fs::exists(saves));
    const fs::path program = prefix / "bin/orvik";
    EXPECT_THAT(ReadFile(prefix / "share/applications/orvik.desktop"),
                testing::HasSubstr("\nExec=\"" + program.string() + "\"\n"));
    for (const int side : {32, 48, 64, 128, 256}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor" / size / "apps/orvik.png")) << size;
    }

    const auto start = [&](const std::string& path, const std::string& name) {
        // Without a display the game stops just after it has found its pictures and sounds.
        Process game({"env", "-i", "-C", "/", "ASAN_OPTIONS=detect_leaks=0", "HOME=" + home.string(),
                      "PATH=" + path, "SDL_VIDEODRIVER=x11", name});
        EXPECT_EQ(game.Status(), 1) << name;
        EXPECT_THAT(game.Errors(), testing::AllOf(testing::MatchesRegex("orvik: [^\n]*\n"),
                                                  testing::HasSubstr("no display")));
    };
    FolderFiles(saves / "saves").Write("highscore1.txt", "2345");
    start((prefix / "bin").string() + ":/usr/bin:/bin", "orvik");
    fs::remove_all(saves);
    start((prefix / "bin").string() + ":/usr/bin:/bin", "orvik");
    start("/usr/bin:/bin", program);
}

// scripts/play for a player who is not root, on a system that lacks every package, with a sudo that is not
// there, refuses in either of its ways, or obliges. Stand-ins play sudo and the package tools.
TEST(Install, ThePlayScriptNamesTheMissingPackagesInOneLineWhenSudoCannotInstallThem) {
    const std::pair<std::string, std::string> kSudos[] = {
        {"", ""},
        {"not in the sudoers", "echo 'Sorry, user jed may not run sudo on this host.' >&2; exit 1"},
        {"no terminal", "echo 'sudo: a terminal is required to read the password' >&2; exit 1"},
        {"obliging", "[ \"$1\" = -v ] || \"$@\""}};
    // The build's link to the assets leads back to the sources.
    const fs::path script = fs::read_symlink(BuiltProgram("assets")).parent_path() / "scripts/play";
    for (const auto& [kind, sudo] : kSudos) {
        const TemporaryFolder tools;
        fs::permissions(tools.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        const auto add = [&](const std::string& name, const std::string& body) {
            FolderFiles(tools.Path()).Write(name, "#!/bin/sh\n" + body + "\n");
            fs::permissions(tools.Path() / name, fs::perms::owner_all | fs::perms::others_exec |
                                                     fs::perms::others_read | fs::perms::group_read);
        };
        for (const char* tool : {"bash", "dirname", "readlink", "grep", "sed", "env", "sh"})
            if (const std::string real = fs::path("/usr/bin") / tool; fs::exists(real))
                fs::create_symlink(real, tools.Path() / tool);
            else
                fs::create_symlink(fs::path("/bin") / tool, tools.Path() / tool);
        add("dpkg-query", "exit 0");
        add("apt-get", "echo \"apt-get $*\" >&2; exit 1");
        if (!kind.empty()) add("sudo", sudo);

        // Root needs no sudo, so the script is run as nobody.
        Process::Command command{"env", "-i", "PATH=" + tools.Path().string(), "bash", script};
        if (geteuid() == 0)
            command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        Process play(command);
        EXPECT_EQ(play.Status(), 1) << kind;
        if (kind == "obliging") {
            EXPECT_THAT(play.Errors(), testing::HasSubstr("\napt-get install --yes --no-install-recommends "
                                                          "--no-remove g++ cmake"));
        } else {
            EXPECT_THAT(play.Errors(),
                        testing::MatchesRegex("Some packages are missing. As root, run: apt-get "
                                              "install --no-install-recommends g\\+\\+ cmake "
                                              "[^\n]* xdg-utils\n"))
                << kind;
        }
    }
}

}  // namespace
}  // namespace orvik
