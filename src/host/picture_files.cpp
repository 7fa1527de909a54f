#include "host/picture_files.h"

#include <SDL_image.h>

#include <fstream>

namespace orvik {
namespace {

// A PNG gives its size in its first bytes, so it need not be decoded before it is drawn.
std::optional<Size> PngSize(const std::filesystem::path& path) {
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    constexpr Uint32 kLargestSide = 16384;
    struct {
        char start[kStart.size()];
        Uint32 width, height;
    } header{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    const Uint32 width = SDL_SwapBE32(header.width), height = SDL_SwapBE32(header.height);
    if (std::string_view(header.start, kStart.size()) != kStart || std::min(width, height) == 0 ||
        std::max(width, height) > kLargestSide)
        return std::nullopt;
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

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
    std::optional<Size> pixels = PngSize(variant.path);
    if (!pixels) {
        const SdlPtr<SDL_Surface> decoded = Decode(file);
        pixels = Size{static_cast<double>(decoded->w), static_cast<double>(decoded->h)};
    }
    return sizes_[std::string(file)] = {pixels->width / variant.density, pixels->height / variant.density};
}

SdlPtr<SDL_Surface> PictureFiles::Decode(std::string_view file) {
    if (SdlPtr<SDL_Surface> decoded{IMG_Load(Find(file).path.c_str())}) return decoded;
    if (reported_.emplace(file).second)
        console_.Print("Cannot load the picture " + std::string(file) + ": " + IMG_GetError());
    return Placeholder();
}

}  // namespace orvik
