#include "host/textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/shapes.h"

namespace orvik {
namespace {

constexpr int kCell = 16;  // pictures are sorted into patches in squares of this side
constexpr int kFontColumns = 16, kFontRows = 6;

// Rows of a picture as 0xAARRGGBB.
struct Band {
    const Uint32* pixels;
    std::ptrdiff_t pitch;  // in pixels

    const Uint32* Row(int y) const { return pixels + y * pitch; }
};

// Reads a picture of any pixel format in bands of one cell's height. A layer is megabytes large once it is
// converted, and most of it is clear, so it is never converted whole for SDL. A band may be cut short by
// the picture's last row.
class Bands {
public:
    explicit Bands(SDL_Surface& picture)
        : picture_(picture), direct_(picture.format->format == kPixelFormat) {
        if (direct_) return;
        band_ = MakeSurface(picture.w, kCell);
        SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    }

    // The rows from `top` on, until the next call.
    Band At(int top) {
        if (direct_) return {PixelRow(picture_, top), picture_.pitch / 4};
        const SDL_Rect rows{0, top, picture_.w, kCell};
        SDL_FillRect(band_.get(), nullptr, 0);
        SDL_BlitSurface(&picture_, &rows, band_.get(), nullptr);
        return {PixelRow(*band_, 0), band_->pitch / 4};
    }

private:
    SDL_Surface& picture_;
    bool direct_;
    SdlPtr<SDL_Surface> band_;
};

SdlPtr<SDL_Texture> Upload(SDL_Renderer& renderer, SDL_Surface& picture, int first_row, int rows) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, picture.w, rows));
    Bands bands(picture);
    for (int y = 0; y < rows; y += kCell) {
        const Band band = bands.At(first_row + y);
        const SDL_Rect area{0, y, picture.w, std::min(kCell, rows - y)};
        SDL_UpdateTexture(texture.get(), &area, band.pixels, static_cast<int>(band.pitch * 4));
    }
    return texture;
}

enum class Cover { Clear, Mixed, Opaque };

Cover CoverOf(const Band& band, const SDL_Rect& cell) {
    Uint32 any = 0, all = ~0u;
    for (int y = 0; y < cell.h; ++y) {
        const Uint32* row = band.Row(y) + cell.x;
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
        const Band band = bands.At(y);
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

void FindRows(Texture& texture) {
    if (texture.patches.empty()) return;
    texture.first_row = texture.patches.front().area.y;
    for (const Patch& patch : texture.patches)
        texture.rows = std::max(texture.rows, patch.area.y + patch.area.h - texture.first_row);
    // Changing between copying and blending has a price, so each kind is drawn in one go.
    std::ranges::stable_partition(texture.patches, &Patch::opaque);
}

Texture MakeTexture(SDL_Renderer& renderer, SDL_Surface& surface) {
    Texture texture{.width = surface.w, .height = surface.h, .patches = FindPatches(surface)};
    FindRows(texture);
    if (texture.rows > 0) texture.pixels = Upload(renderer, surface, texture.first_row, texture.rows);
    return texture;
}

// Fills clear pixels of the picture's size.
void Convert(SDL_Surface& picture, Pixels& pixels) {
    // A picture with a colour key leaves its keyed pixels alone as it is copied, and they stay clear.
    if (pixels.Empty()) return;
    const SdlPtr<SDL_Surface> view(SDL_CreateRGBSurfaceWithFormatFrom(pixels.Row(0), picture.w, picture.h, 32,
                                                                      picture.w * 4, kPixelFormat));
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&picture, nullptr, view.get(), nullptr);
}

// In memory a picture is converted once, whole, and then cut down to the rows that are not clear.
Texture MakeTextureInMemory(SDL_Surface& decoded, Pixels pixels) {
    Convert(decoded, pixels);
    Texture texture{.width = decoded.w, .height = decoded.h};
    if (pixels.Empty()) return texture;
    const SdlPtr<SDL_Surface> view(SDL_CreateRGBSurfaceWithFormatFrom(pixels.Row(0), decoded.w, decoded.h, 32,
                                                                      decoded.w * 4, kPixelFormat));
    texture.patches = FindPatches(*view);
    FindRows(texture);
    if (texture.rows == 0) return texture;
    pixels.KeepRows(texture.first_row, texture.rows);
    pixels.FindRuns();
    texture.in_memory = std::move(pixels);
    return texture;
}

Texture MakeTextureInMemory(SDL_Surface& decoded) {
    return MakeTextureInMemory(decoded, Pixels(decoded.w, decoded.h));
}

// How much of each source pixel along an axis falls into each resampled pixel, as a share of the latter. The
// font's glyphs are 8 pixels wide, and a glyph is never less than a pixel, so a resampled pixel takes at most
// nine source pixels.
constexpr int kSpan = 9;
struct Share {
    int from = 0;
    double share = 0;
};

std::vector<std::array<Share, kSpan>> Shares(int source, int resampled) {
    const double width = static_cast<double>(source) / resampled;
    std::vector<std::array<Share, kSpan>> shares(resampled);
    for (int pixel = 0; pixel < resampled; ++pixel) {
        const double left = pixel * width;
        int count = 0;
        for (int from = static_cast<int>(left); from < left + width && from < source && count < kSpan; ++from)
            shares[pixel][count++] = {
                from, (std::min(from + 1.0, left + width) - std::max<double>(from, left)) / width};
    }
    return shares;
}

// Each pixel's alpha is the mean over the part of the font that it covers, found along the rows first.
GlyphSheet MakeGlyphSheet(SDL_Renderer& renderer, SDL_Surface& decoded, int side, bool in_memory) {
    const SdlPtr<SDL_Surface> font(SDL_ConvertSurfaceFormat(&decoded, kPixelFormat, 0));
    const SdlPtr<SDL_Surface> resampled = MakeSurface(kFontColumns * side, kFontRows * side);
    const auto columns = Shares(font->w, resampled->w), rows = Shares(font->h, resampled->h);
    std::vector<double> across(static_cast<std::size_t>(font->h) * resampled->w);
    for (int y = 0; y < font->h; ++y)
        for (int x = 0; x < resampled->w; ++x)
            for (const auto& [from, share] : columns[x])
                across[y * resampled->w + x] += (PixelRow(*font, y)[from] >> 24) * share;
    for (int y = 0; y < resampled->h; ++y)
        for (int x = 0; x < resampled->w; ++x) {
            double alpha = 0;
            for (const auto& [from, share] : rows[y]) alpha += across[from * resampled->w + x] * share;
            PixelRow(*resampled, y)[x] = static_cast<Uint32>(std::lround(alpha)) << 24 | 0xffffff;
        }
    if (!in_memory) return {.pixels = Upload(renderer, *resampled, 0, resampled->h), .side = side};
    GlyphSheet glyphs{.in_memory = Pixels(resampled->w, resampled->h), .side = side};
    Convert(*resampled, glyphs.in_memory);
    glyphs.in_memory.FindRuns();
    return glyphs;
}

// A text that is being scaled stretches the glyphs of its own size.
int SideOf(double text_size, double zoom) {
    return std::max(1, static_cast<int>(std::lround(text_size * zoom)));
}

}  // namespace

SDL_Rect GlyphSheet::AreaOf(int character) const {
    const int index = character - ' ';
    return {index % kFontColumns * side, index / kFontColumns * side, side, side};
}

const Texture& Textures::Picture(std::string_view file) {
    auto kept = pictures_.find(file);
    if (kept == pictures_.end())
        kept = pictures_
                   .emplace(file, Kept<Texture>{in_memory_ ? MakeTextureInMemory(*files_.Decode(file))
                                                           : MakeTexture(renderer_, *files_.Decode(file))})
                   .first;
    kept->second.last_scene = std::max(kept->second.last_scene, scene_);
    return kept->second.item;
}

const GlyphSheet& Textures::Glyphs(std::string_view font, double size) {
    int& last_scene = text_sizes_[size];
    last_scene = std::max(last_scene, scene_);
    const int side = SideOf(size, zoom_);
    Kept<GlyphSheet>& kept = glyphs_[side];
    if (kept.item.side == 0) kept.item = MakeGlyphSheet(renderer_, *files_.Decode(font), side, in_memory_);
    kept.last_scene = std::max(kept.last_scene, scene_);
    return kept.item;
}

void Textures::PaintAt(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    std::erase_if(glyphs_, [&](const auto& entry) {
        return std::ranges::none_of(
            text_sizes_, [&](const auto& size) { return SideOf(size.first, zoom) == entry.first; });
    });
}

std::size_t Textures::GlyphBytes() const {
    std::size_t bytes = 0;
    for (const auto& [side, kept] : glyphs_) bytes += std::size_t(kFontColumns * side) * kFontRows * side * 4;
    return bytes;
}

void Textures::Preload(const DrawList& list) {
    // Every thread that loads holds a whole picture, decoded and converted, at a time: one more halves the
    // wait, and more than that raise the peak of memory more than they save.
    constexpr std::size_t kHelpers = 1;
    if (!in_memory_) return;
    std::vector<std::string_view> files;
    for (const Quad& quad : list)
        if (quad.fill == Quad::Fill::Picture && quad.alpha > kUnseenAlpha && !pictures_.contains(quad.file) &&
            std::ranges::find(files, quad.file) == files.end())
            files.push_back(quad.file);
    std::vector<Texture> loaded(files.size());
    // SDL_image readies its decoder on first use, which two threads must not do at once.
    if (files.size() > 1) IMG_Init(IMG_INIT_PNG);
    std::atomic<std::size_t> next = 0;
    const auto load = [&] {
        for (std::size_t file; (file = next++) < files.size();)
            loaded[file] = MakeTextureInMemory(*files_.Decode(files[file]));
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t helper = 1; helper < std::min(kHelpers + 1, files.size()); ++helper)
            helpers.emplace_back([&] {
                load();
                // SDL keeps a message of its own for each thread that it has told of an error.
                SDL_TLSCleanup();
            });
        load();
    }
    for (std::size_t file = 0; file < files.size(); ++file)
        pictures_.emplace(files[file], Kept<Texture>{std::move(loaded[file]), scene_});
}

void Textures::DropBefore(int scene) {
    const auto is_stale = [scene](const auto& entry) { return entry.second.last_scene < scene; };
    std::erase_if(pictures_, is_stale);
    std::erase_if(glyphs_, is_stale);
    std::erase_if(text_sizes_, [scene](const auto& entry) { return entry.second < scene; });
}

}  // namespace orvik
