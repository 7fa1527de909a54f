/*
 * Matches a picture's name to a file that suits the screen, then measures or decodes that file.
 * Both ways choose through the same search, so sizes in stage units fit the decoded pixels. Sizes
 * are kept once found; pixels are decoded anew for each call.
 */
#include "host/picture_files.h"

#include <SDL_image.h>

#include "host/picture_header.h"

namespace orvik {
namespace {

SdlPtr<SDL_Surface> Placeholder() {
    constexpr int kSide = 48, kSquare = 6;
    SdlPtr<SDL_Surface> surface = MakeSurface(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            PixelRow(*surface, y)[x] = (x / kSquare + y / kSquare) % 2 ? 0xffff00ff : 0x80000000;
    return surface;
}

}  // namespace

PictureFiles::Variant PictureFiles::Find(std::string_view file) const {
    const std::filesystem::path plain = assets_ / file;
    // Densest first: at 3 pixels to the unit, 4 is passed over and 2 is tried.
    for (const int density : {4, 2}) {
        const std::filesystem::path variant =
            plain.parent_path() /
            (plain.stem().string() + "@" + std::to_string(density) + "x" + plain.extension().string());
        std::error_code unreadable;
        if (pixels_per_unit_ >= density && std::filesystem::exists(variant, unreadable))
            return {variant, density};
    }
    return {plain, 1};
}

Size PictureFiles::SizeOf(std::string_view file) {
    if (const auto known = sizes_.find(file); known != sizes_.end()) return known->second;
    const Variant variant = Find(file);
    std::optional<Size> pixels = ClaimedSize(variant.path);
    if (!pixels) {
        const SdlPtr<SDL_Surface> decoded = Decode(file);
        pixels = Size{static_cast<double>(decoded->w), static_cast<double>(decoded->h)};
    }
    // A file 200 pixels wide at density 2 is 100 units wide.
    return sizes_[std::string(file)] = {pixels->width / variant.density, pixels->height / variant.density};
}

SdlPtr<SDL_Surface> PictureFiles::Decode(std::string_view file) {
    if (SdlPtr<SDL_Surface> decoded{IMG_Load(Find(file).path.c_str())}) return decoded;
    // Decoding stays outside the lock, which covers the set of reported names and the printing.
    const std::scoped_lock one_at_a_time(reporting_);
    if (reported_.emplace(file).second)
        console_.Print("Cannot load the picture " + std::string(file) + ": " + IMG_GetError());
    return Placeholder();
}

}  // namespace orvik
