#pragma once

#include <filesystem>

namespace orvik {

// The assets beside the executable, or where an installation puts them. Throws if there are none.
std::filesystem::path AssetsFolder();

// The user's data folder for the game. It need not exist yet.
std::filesystem::path DocumentsFolder();

// The folder that the desktop names for the user's pictures, or else "Pictures" at home. It need not exist
// yet.
std::filesystem::path PicturesFolder();

// A new folder that only this user can enter, removed with all that it holds at the end. Throws if none can
// be made.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace orvik
