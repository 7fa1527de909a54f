#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/folders.h"

namespace orvik {

// How a saves folder can refuse what is written in it.
enum class Refusal {
    ReadOnly,  // nobody may write in it, and the game is not run by root
    FullDisk,  // it lies on a disk that has no room left
};

// What came of a piece of work done while the folder refused.
struct Refused {
    std::vector<std::string> lines;    // that the work returned
    std::vector<std::string> changed;  // files and folders within the folder that are not as before the work
};

// An empty folder, to be filled by the test, that refuses writes only within Run, and only there.
class RefusingFolder {
public:
    explicit RefusingFolder(Refusal refusal);

    const std::filesystem::path& Path() const { return path_; }

    // Does the work in a process of its own, in which the folder refuses. Nothing if this system cannot make
    // such a folder for a test (a full disk needs a mount namespace of the test's own).
    std::optional<Refused> Run(const std::function<std::vector<std::string>()>& work) const;

private:
    Refusal refusal_;
    TemporaryFolder around_;
    std::filesystem::path path_;
};

}  // namespace orvik
