/*
 * Turns part of a draw list into a PNG file. The list is painted in software onto a surface, the
 * surface is encoded into a string, and only the finished bytes go to a new file. If painting or
 * encoding fails, no file is asked for.
 */
#include "host/photo_folder.h"

#include <SDL_image.h>

#include <cmath>

#include "host/painter.h"

namespace orvik {
namespace {

SdlPtr<SDL_Surface> Capture(const DrawList& list, Box region, PictureFiles& pictures) {
    // At least one pixel to the unit: 1.5 rounds to 2, while 0.3 rounds to 0 and is raised to 1.
    const int zoom = std::max(1, static_cast<int>(std::lround(pictures.PixelsPerUnit())));
    const auto pixels = [zoom](double units) { return static_cast<int>(std::lround(units * zoom)); };
    SdlPtr<SDL_Surface> photo(SDL_CreateRGBSurfaceWithFormat(
        0, pixels(region.size.width), pixels(region.size.height), 32, SDL_PIXELFORMAT_RGB888));
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(photo.get()));
    if (!renderer) return nullptr;

    Textures textures(*renderer, pictures);
    const StageMetrics view{
        .X0 = region.Left(), .Y0 = region.Top(), .AW = region.size.width, .AH = region.size.height};
    Painter(*renderer, textures).Paint(list, view, zoom);
    // SDL queues its drawing, so the surface is sure to hold the picture only after this.
    SDL_RenderFlush(renderer.get());
    return photo;
}

// In memory, because SDL_image takes no notice of a write that fails.
std::optional<std::string> EncodePng(SDL_Surface& photo) {
    constexpr std::size_t kRoomForHeaders = 4096;
    std::string bytes(2 * static_cast<std::size_t>(photo.pitch) * photo.h + kRoomForHeaders, '\0');
    const SdlPtr<SDL_RWops> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || IMG_SavePNG_RW(&photo, stream.get(), 0) != 0) return std::nullopt;
    // The stream stops where the PNG ends, so its position is the length to keep.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace

std::optional<std::filesystem::path> PhotoFolder::Write(const DrawList& list, Box region) {
    const SdlPtr<SDL_Surface> photo = Capture(list, region, pictures_);
    const std::optional<std::string> png = photo ? EncodePng(*photo) : std::nullopt;
    return png ? files_.WriteNew("orvik-", ".png", *png) : std::nullopt;
}

}  // namespace orvik
