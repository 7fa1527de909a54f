#include "host/system_links.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace orvik {
namespace {

// The exit code of a process that could not start the opener at all.
constexpr int kNoOpener = 127;

void WriteError(const std::string& line) {
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t written = write(STDERR_FILENO, line.data() + done, line.size() - done);
        if (written <= 0 && errno != EINTR) return;
        if (written > 0) done += written;
    }
}

}  // namespace

void SystemLinks::Open(std::string_view url) {
    const std::string address(url), failure = "Cannot open " + address + ": ";
    // The game has other threads, so a forked copy may only make the simplest calls: everything it needs
    // is made here, before.
    const std::string opener_failed = failure + "xdg-open failed\n",
                      no_opener = failure + "there is no xdg-open\n";
    char* const command[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
    const int nowhere = open("/dev/null", O_RDWR | O_CLOEXEC);

    // A watcher waits for the opener, which may not return before the browser is closed, and reports its
    // failure. It is a grandchild, so that the game need not wait for it, and in a session of its own, so
    // that the browser does not end when the game is stopped from its terminal.
    const pid_t child = fork();
    if (child == 0) {
        if (fork() != 0) _exit(0);
        setsid();
        const pid_t opener = fork();
        if (opener == 0) {
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
            execvp(command[0], command);
            _exit(kNoOpener);
        }
        int status = 0;
        while (opener > 0 && waitpid(opener, &status, 0) < 0 && errno == EINTR) {
        }
        if (opener < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            WriteError(opener > 0 && WIFEXITED(status) && WEXITSTATUS(status) == kNoOpener ? no_opener
                                                                                           : opener_failed);
        _exit(0);
    }
    const int error = errno;
    if (nowhere >= 0) close(nowhere);
    if (child < 0) {
        console_.Print(failure + std::strerror(error));
        return;
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace orvik
