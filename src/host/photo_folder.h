#pragma once

#include "host/folder_files.h"
#include "host/picture_files.h"

namespace orvik {

// A folder that stands in for the photo library. Each photo is a PNG, as sharp as the screen, under the first
// of "orvik-1.png", "orvik-2.png" and so on that is free.
class PhotoFolder : public PhotoLibrary {
public:
    PhotoFolder(std::filesystem::path folder, PictureFiles& pictures)
        : files_(std::move(folder)), pictures_(pictures) {}

    bool Save(const DrawList& list, Box region) override { return Write(list, region).has_value(); }

protected:
    // The new file, if there is one.
    std::optional<std::filesystem::path> Write(const DrawList& list, Box region);

private:
    FolderFiles files_;
    PictureFiles& pictures_;
};

}  // namespace orvik
