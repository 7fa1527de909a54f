#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "engine/device.h"
#include "host/sdl.h"

namespace orvik {

// Finds and decodes the pictures of the assets folder. On a screen of two or four pixels to the stage unit
// it prefers "name@2x.png" or "name@4x.png" where they exist. A missing or damaged picture is one console
// line, and a chequered placeholder takes its place. An absolute path names a picture elsewhere.
class PictureFiles : public Pictures {
public:
    PictureFiles(std::filesystem::path assets, double pixels_per_unit, Console& console)
        : assets_(std::move(assets)), pixels_per_unit_(pixels_per_unit), console_(console) {}

    Size SizeOf(std::string_view file) override;
    double PixelsPerUnit() const { return pixels_per_unit_; }
    // In the file's own pixel format. Never null. Several threads may decode at once.
    SdlPtr<SDL_Surface> Decode(std::string_view file);

private:
    struct Variant {
        std::filesystem::path path;
        int density;  // pixels to the stage unit
    };

    Variant Find(std::string_view file) const;

    std::filesystem::path assets_;
    double pixels_per_unit_;
    Console& console_;
    std::map<std::string, Size, std::less<>> sizes_;
    std::mutex reporting_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace orvik
