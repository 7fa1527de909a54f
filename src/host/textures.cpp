#include "host/textures.h"

#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

constexpr int kCell = 16;  // pictures are sorted into patches in squares of this side
constexpr int kFontColumns = 16, kFontRows = 6;

// Reads a picture of any pixel format in bands of one cell's height. A layer is megabytes large once it is
// converted, and most of it is clear, so it is never converted whole.
class Bands {
public:
    explicit Bands(SDL_Surface& picture) : picture_(picture), band_(MakeSurface(picture.w, kCell)) {
        SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    }

    // The rows from `top` on, until the next call.
    const SDL_Surface& At(int top) {
        const SDL_Rect rows{0, top, picture_.w, kCell};
        SDL_FillRect(band_.get(), nullptr, 0);
        SDL_BlitSurface(&picture_, &rows, band_.get(), nullptr);
        return *band_;
    }

private:
    SDL_Surface& picture_;
    SdlPtr<SDL_Surface> band_;
};

// The rows in memory, with their runs found.
Pixels CopyRows(SDL_Surface& picture, int first_row, int rows) {
    Pixels pixels(picture.w, rows);
    Bands bands(picture);
    for (int y = 0; y < rows; y += kCell) {
        const SDL_Surface& band = bands.At(first_row + y);
        for (int row = 0; row < std::min(kCell, rows - y); ++row)
            std::copy_n(PixelRow(band, row), picture.w, pixels.Row(y + row));
    }
    pixels.FindRuns();
    return pixels;
}

SdlPtr<SDL_Texture> Upload(SDL_Renderer& renderer, SDL_Surface& picture, int first_row, int rows) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, picture.w, rows));
    Bands bands(picture);
    for (int y = 0; y < rows; y += kCell) {
        const SDL_Surface& band = bands.At(first_row + y);
        const SDL_Rect area{0, y, picture.w, std::min(kCell, rows - y)};
        SDL_UpdateTexture(texture.get(), &area, band.pixels, band.pitch);
    }
    return texture;
}

enum class Cover { Clear, Mixed, Opaque };

Cover CoverOf(const SDL_Surface& band, const SDL_Rect& cell) {
    Uint32 any = 0, all = ~0u;
    for (int y = 0; y < cell.h; ++y) {
        const Uint32* row = PixelRow(band, y) + cell.x;
        for (int x = 0; x < cell.w; ++x) any |= row[x], all &= row[x];
    }
    return any >> 24 == 0 ? Cover::Clear : all >> 24 == 255 ? Cover::Opaque : Cover::Mixed;
}

// Adds a run of cells, as the continuation of the patch right above it if that is just as wide.
void AddRun(std::vector<Patch>& patches, const Patch& run) {
    const auto above = std::ranges::find_if(patches, [&](const Patch& patch) {
        return patch.area.x == run.area.x && patch.area.w == run.area.w && patch.opaque == run.opaque &&
               patch.area.y + patch.area.h == run.area.y;
    });
    if (above == patches.end())
        patches.push_back(run);
    else
        above->area.h += run.area.h;
}

std::vector<Patch> FindPatches(SDL_Surface& surface) {
    std::vector<Patch> patches;
    Bands bands(surface);
    for (int y = 0; y < surface.h; y += kCell) {
        const SDL_Surface& band = bands.At(y);
        SDL_Rect run{0, y, 0, std::min(kCell, surface.h - y)};
        Cover run_cover = Cover::Clear;
        const auto end_run = [&] {
            if (run_cover != Cover::Clear) AddRun(patches, {run, run_cover == Cover::Opaque});
        };
        for (int x = 0; x < surface.w; x += kCell) {
            const SDL_Rect cell{x, y, std::min(kCell, surface.w - x), run.h};
            if (const Cover cover = CoverOf(band, cell); cover == run_cover) {
                run.w += cell.w;
            } else {
                end_run();
                run = cell, run_cover = cover;
            }
        }
        end_run();
    }
    return patches;
}

Texture MakeTexture(SDL_Renderer& renderer, SDL_Surface& surface, bool in_memory) {
    Texture texture{.width = surface.w, .height = surface.h, .patches = FindPatches(surface)};
    if (texture.patches.empty()) return texture;
    texture.first_row = texture.patches.front().area.y;
    for (const Patch& patch : texture.patches)
        texture.rows = std::max(texture.rows, patch.area.y + patch.area.h - texture.first_row);
    if (in_memory)
        texture.in_memory = CopyRows(surface, texture.first_row, texture.rows);
    else
        texture.pixels = Upload(renderer, surface, texture.first_row, texture.rows);
    // Changing between copying and blending has a price, so each kind is drawn in one go.
    std::ranges::stable_partition(texture.patches, &Patch::opaque);
    return texture;
}

// The mean alpha of a part of a surface whose edges need not lie between pixels.
Uint32 MeanAlpha(const SDL_Surface& surface, double left, double top, double width, double height) {
    const auto overlap = [](int pixel, double from, double length) {
        return std::min(pixel + 1.0, from + length) - std::max<double>(pixel, from);
    };
    double sum = 0;
    for (int y = static_cast<int>(top); y < top + height && y < surface.h; ++y)
        for (int x = static_cast<int>(left); x < left + width && x < surface.w; ++x)
            sum += (PixelRow(surface, y)[x] >> 24) * overlap(x, left, width) * overlap(y, top, height);
    return static_cast<Uint32>(std::lround(sum / (width * height)));
}

GlyphSheet MakeGlyphSheet(SDL_Renderer& renderer, SDL_Surface& decoded, int side, bool in_memory) {
    const SdlPtr<SDL_Surface> font(SDL_ConvertSurfaceFormat(&decoded, kPixelFormat, 0));
    const SdlPtr<SDL_Surface> resampled = MakeSurface(kFontColumns * side, kFontRows * side);
    const double width = static_cast<double>(font->w) / resampled->w;
    const double height = static_cast<double>(font->h) / resampled->h;
    for (int y = 0; y < resampled->h; ++y)
        for (int x = 0; x < resampled->w; ++x)
            PixelRow(*resampled, y)[x] =
                MeanAlpha(*font, x * width, y * height, width, height) << 24 | 0xffffff;
    if (in_memory) return {.in_memory = CopyRows(*resampled, 0, resampled->h), .side = side};
    return {.pixels = Upload(renderer, *resampled, 0, resampled->h), .side = side};
}

}  // namespace

SDL_Rect GlyphSheet::AreaOf(int character) const {
    const int index = character - ' ';
    return {index % kFontColumns * side, index / kFontColumns * side, side, side};
}

const Texture& Textures::Picture(std::string_view file) {
    auto kept = pictures_.find(file);
    if (kept == pictures_.end())
        kept =
            pictures_.emplace(file, Kept<Texture>{MakeTexture(renderer_, *files_.Decode(file), in_memory_)})
                .first;
    kept->second.last_scene = std::max(kept->second.last_scene, scene_);
    return kept->second.item;
}

const GlyphSheet& Textures::Glyphs(std::string_view font, int side) {
    Kept<GlyphSheet>& kept = glyphs_[side];
    if (kept.item.side == 0) kept.item = MakeGlyphSheet(renderer_, *files_.Decode(font), side, in_memory_);
    kept.last_scene = std::max(kept.last_scene, scene_);
    return kept.item;
}

void Textures::DropBefore(int scene) {
    const auto is_stale = [scene](const auto& entry) { return entry.second.last_scene < scene; };
    std::erase_if(pictures_, is_stale);
    std::erase_if(glyphs_, is_stale);
}

}  // namespace orvik
