#pragma once

#include <filesystem>

#include "engine/device.h"

namespace orvik {

// The files of a folder, which is made at the first write. A file is written beside its place, flushed to
// the disk and then renamed, so that a crash or a full disk leaves either the old text or the new; then the
// folder is flushed, so that a power cut keeps the new name too.
class FolderFiles : public Files {
public:
    explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> Read(std::string_view name) override;
    bool Write(std::string_view name, std::string_view text) override;
    // Writes a file under the first free name of `stem`, a number from 1 and `extension`, and returns its
    // path. It replaces nothing, and leaves nothing behind if it fails.
    std::optional<std::filesystem::path> WriteNew(const std::string& stem, const std::string& extension,
                                                  std::string_view text);

private:
    std::filesystem::path folder_;
};

}  // namespace orvik
