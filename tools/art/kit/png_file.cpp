/*
 * Gathers the distinct colours of a canvas into a palette while copying its pixels, then has
 * libpng's simplified API write one index per pixel if the palette is small enough, or full
 * colours otherwise.
 */
#include "kit/png_file.h"

#include <png.h>

#include <bit>
#include <stdexcept>
#include <unordered_map>

#include "kit/palette.h"

namespace art {

void WritePng(const Canvas& canvas, const std::filesystem::path& path) {
    std::vector<Color> pixels, palette;
    std::vector<uint8_t> indices;
    std::unordered_map<uint32_t, std::size_t> places;
    canvas.Whole().Each([&](int x, int y) {
        const Color color = canvas.Get(x, y);
        const auto [place, is_new] = places.try_emplace(std::bit_cast<uint32_t>(color), palette.size());
        if (is_new) palette.push_back(color);
        pixels.push_back(color);
        // Once the palette outgrows a byte this cast wraps, which does no harm: the indices are
        // then set aside and `pixels` is written instead.
        indices.push_back(static_cast<uint8_t>(place->second));
    });

    const bool indexed = palette.size() <= kIndexedColors;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = canvas.Width();
    image.height = canvas.Height();
    image.format = indexed ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    image.colormap_entries = indexed ? static_cast<png_uint_32>(palette.size()) : 0;
    const void* data = indexed ? static_cast<const void*>(indices.data()) : pixels.data();

    std::filesystem::create_directories(path.parent_path());
    // The row stride of 0 tells libpng that the rows lie packed end to end.
    if (!png_image_write_to_file(&image, path.c_str(), 0, data, 0, palette.data()))
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
}

}  // namespace art
