#pragma once

#include <filesystem>
#include <set>
#include <system_error>

#include "engine/device.h"

namespace orvik {

// Tells the player on the terminal that his progress is not being kept: one line at the first save that
// fails, with the folder and the system's reason, and another only once saving has worked in between.
class SaveReport {
public:
    explicit SaveReport(Console& console) : console_(console) {}

    void Saved(const std::filesystem::path& folder);
    void Failed(const std::filesystem::path& folder, const std::error_code& reason);

private:
    Console& console_;
    std::set<std::filesystem::path> failing_;
};

// The files of a folder, which is made at the first write. A file is written beside its place, flushed to
// the disk and then renamed, so that a crash or a full disk leaves either the old text or the new; then the
// folder is flushed, so that a power cut keeps the new name too.
class FolderFiles : public Files {
public:
    // Every write is told to `report`, if there is one.
    explicit FolderFiles(std::filesystem::path folder, SaveReport* report = nullptr)
        : folder_(std::move(folder)), report_(report) {}

    std::optional<std::string> Read(std::string_view name) override;
    bool Write(std::string_view name, std::string_view text) override;
    // Writes a file under the first free name of `stem`, a number from 1 and `extension`, and returns its
    // path. It replaces nothing, and leaves nothing behind if it fails.
    std::optional<std::filesystem::path> WriteNew(const std::string& stem, const std::string& extension,
                                                  std::string_view text);

private:
    // Why the file could not be replaced, or nothing.
    std::error_code Replace(std::string_view name, std::string_view text);

    std::filesystem::path folder_;
    SaveReport* report_;
};

}  // namespace orvik
