#pragma once

#include "host/folder_files.h"

namespace orvik {

// The save service: each value is a file that holds its number as text. A damaged one reads as empty.
class FileSaves : public SaveService {
public:
    explicit FileSaves(std::filesystem::path folder, SaveReport* report = nullptr)
        : files_(std::move(folder), report) {}

    void WriteSave(std::string_view name, double value) override;
    std::string ReadSave(std::string_view name) override;

private:
    FolderFiles files_;
};

}  // namespace orvik
