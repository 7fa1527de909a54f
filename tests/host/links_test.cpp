#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "host/system_links.h"
#include "support/process.h"

namespace orvik {
namespace {

namespace fs = std::filesystem;

class Silent : public Console {
public:
    void Print(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Opens a link with nothing but `programs` on the path, and returns what reached the terminal's error stream
// by the time the opener and whatever watched it had ended.
std::string ErrorsOfOpening(const fs::path& programs, const std::string& url) {
    const TemporaryFolder streams;
    const fs::path errors = streams.Path() / "errors";
    const pid_t game = fork();
    if (game == 0) {
        dup2(open(errors.c_str(), O_WRONLY | O_CREAT, 0600), STDERR_FILENO);
        // The game does not wait for the opener, but here it inherits everything that it leaves running.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        setenv("PATH", programs.c_str(), 1);
        Silent console;
        SystemLinks(console).Open(url);
        while (wait(nullptr) > 0) {
        }
        _exit(console.lines.empty() ? 0 : 1);
    }
    int status = -1;
    waitpid(game, &status, 0);
    EXPECT_EQ(status, 0);
    return ReadFile(errors);
}

TEST(SystemLinks, TheOpenersOwnWordsGoNowhereAndAFailureIsOneLineOfTheGames) {
    const std::string url = "mailto:feedback@example.com?subject=Orvik&body=Hi there";
    const TemporaryFolder programs;
    const fs::path handed = programs.Path() / "handed";
    // Like the desktop's opener on a system without a browser, but with a chosen end.
    const auto opener = [&](int status) {
        const fs::path script = programs.Path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << handed.string() << "'\n"
                              << "i=0; while [ $i -lt 16 ]; do echo \"no method for $1\"; echo oops >&2; "
                              << "i=$((i + 1)); done\nexit " << status << '\n';
        fs::permissions(script, fs::perms::owner_all);
    };

    opener(0);
    EXPECT_EQ(ErrorsOfOpening(programs.Path(), url), "");
    EXPECT_EQ(ReadFile(handed), url);

    opener(3);
    EXPECT_EQ(ErrorsOfOpening(programs.Path(), url), "Cannot open " + url + ": xdg-open failed\n");

    fs::remove(programs.Path() / "xdg-open");
    EXPECT_EQ(ErrorsOfOpening(programs.Path(), url), "Cannot open " + url + ": there is no xdg-open\n");
}

}  // namespace
}  // namespace orvik
