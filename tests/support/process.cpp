/*
 * Runs a program with its standard streams tied to files in a temporary folder, so its output can
 * be read at any time and no full pipe can stall it. `status_` stays empty until Reap has
 * collected the end, and from then on the process id is left alone.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>

#include "host/folder_files.h"

namespace orvik {

std::string BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string ReadFile(const std::filesystem::path& file) {
    return FolderFiles(file.parent_path()).Read(file.filename().string()).value_or("");
}

Process::Process(const Command& command, std::string_view input) {
    const std::filesystem::path& folder = streams_.Path();
    std::ofstream(folder / "input") << input;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (folder / "input").c_str(), O_RDONLY, 0);
    for (const auto& [stream, name] : {std::pair{STDOUT_FILENO, "output"}, {STDERR_FILENO, "errors"}})
        posix_spawn_file_actions_addopen(&files, stream, (folder / name).c_str(), O_WRONLY | O_CREAT, 0600);

    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    // The error comes back as the result, not in errno. Throwing below skips the destructor, so no
    // signal is sent for a process that never began.
    const int error = posix_spawnp(&id_, words.front(), &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());
}

Process::~Process() {
    Signal(SIGKILL);
    // Waits after the kill, so that no zombie is left behind.
    Status();
}

void Process::Signal(int signal) const {
    // Once reaped, the id may belong to another process.
    if (!status_) kill(id_, signal);
}

bool Process::HasEnded() {
    Reap(WNOHANG);
    return status_.has_value();
}

int Process::Status() {
    Reap(0);
    return status_.value_or(-1);
}

void Process::Reap(int options) {
    // With WNOHANG, waitpid gives 0 while the program runs, and the status stays empty. A death by
    // SIGKILL, signal 9, becomes 137.
    if (int status = 0; !status_ && waitpid(id_, &status, options) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace orvik
