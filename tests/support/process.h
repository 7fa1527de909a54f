#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "host/folders.h"

namespace orvik {

// Where this build has put one of its programs.
std::string BuiltProgram(std::string_view name);

// All that a file holds; nothing if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Another program, running beside the test. It is killed at the end if it has not ended by itself.
class Process {
public:
    using Command = std::vector<std::string>;

    // To change the program's environment, begin the command with "env".
    explicit Process(const Command& command, std::string_view input = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void Signal(int signal) const;
    bool HasEnded();
    // Waits for the end. As in a shell, the status is the exit code, or 128 and the signal that killed it.
    int Status();

    // What it has written so far.
    std::string Output() const { return ReadFile(streams_.Path() / "output"); }
    std::string Errors() const { return ReadFile(streams_.Path() / "errors"); }

private:
    void Reap(int options);

    TemporaryFolder streams_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace orvik
