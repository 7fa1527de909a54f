#pragma once

#include <filesystem>

#include "engine/device.h"

namespace orvik {

// The files of a folder, which is made at the first write. A file is written beside its place, flushed to
// the disk and then renamed, so that a crash or a full disk leaves either the old text or the new.
class FolderFiles : public Files {
public:
    explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> Read(std::string_view name) override;
    bool Write(std::string_view name, std::string_view text) override;

private:
    std::filesystem::path folder_;
};

}  // namespace orvik
