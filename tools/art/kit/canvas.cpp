/*
 * Keeps a picture as one row-major vector of colours and builds its drawing on single-pixel reads
 * and writes. Coordinates pass through IndexOf, which wraps or rejects them, so a shape may hang
 * over the edge. Set replaces a pixel, while Fill, Paint and Draw go through Put and blend with
 * what is there. The transforms leave their source alone and ask, for each pixel of a new canvas,
 * which source pixel lands on it.
 */
#include "kit/canvas.h"

#include <cmath>

namespace art {

Canvas::Canvas(int width, int height, Color background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, background) {}

Canvas Canvas::Tiling(int width, int height, Color background) {
    Canvas canvas(width, height, background);
    canvas.tiles_ = true;
    return canvas;
}

int Canvas::IndexOf(int x, int y) const {
    // A remainder keeps the sign of x, so the width is added before the second one: at width 16, x
    // = -1 gives -1, then 15. Rows do not wrap.
    if (tiles_) x = (x % width_ + width_) % width_;
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? y * width_ + x : -1;
}

Color Canvas::Get(int x, int y) const {
    const int index = IndexOf(x, y);
    return index < 0 ? kClear : pixels_[index];
}

void Canvas::Set(int x, int y, Color color) {
    // Clear pixels are stored as kClear whatever their other channels hold, because colours are
    // compared by all four channels.
    if (const int index = IndexOf(x, y); index >= 0) pixels_[index] = color.a == 0 ? kClear : color;
}

void Canvas::Fill(const Mask& shape, Color color) {
    shape.Each([&](int x, int y) { Put(x, y, color); });
}

void Canvas::Erase(const Mask& shape) {
    // Put would not do here: laying a clear colour over a pixel leaves it as it was.
    shape.Each([&](int x, int y) { Set(x, y, kClear); });
}

void Canvas::Draw(const Canvas& picture, int left, int top, double opacity) {
    // WithAlpha replaces the alpha, so the pixel's own is multiplied in: alpha 128 at opacity 0.5
    // becomes 64.
    for (int y = 0; y < picture.height_; ++y)
        for (int x = 0; x < picture.width_; ++x)
            if (const Color color = picture.Get(x, y); color.a > 0)
                Put(left + x, top + y, color.WithAlpha(color.a / 255.0 * opacity));
}

Mask Canvas::Silhouette() const {
    return Mask::Where(0, 0, width_, height_, [&](int x, int y) { return Get(x, y).a > 0; });
}

Canvas Canvas::Cropped(int left, int top, int width, int height) const {
    Canvas part(width, height);
    part.Paint(part.Whole(), [&](int x, int y) { return Get(left + x, top + y); });
    return part;
}

Canvas Canvas::Mirrored() const {
    Canvas mirrored(width_, height_);
    mirrored.Paint(Whole(), [&](int x, int y) { return Get(width_ - 1 - x, y); });
    return mirrored;
}

Canvas Canvas::Flipped() const {
    Canvas flipped(width_, height_);
    flipped.Paint(Whole(), [&](int x, int y) { return Get(x, height_ - 1 - y); });
    return flipped;
}

Canvas Canvas::Enlarged(int factor) const {
    Canvas large(width_ * factor, height_ * factor);
    large.Paint(large.Whole(), [&](int x, int y) { return Get(x / factor, y / factor); });
    return large;
}

Canvas Canvas::Rotated(double degrees, Point pivot) const {
    Canvas turned(width_, height_);
    turned.Paint(Whole(), [&](int x, int y) {
        // Works backwards from the target pixel, so turning leaves no holes. Flooring, unlike a
        // plain cast, keeps -0.5 out of column 0.
        const Point from = (PixelCentre(x, y) - pivot).Rotated(-degrees) + pivot;
        return Get(static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y)));
    });
    return turned;
}

Canvas Grid(const std::vector<std::string_view>& rows, const Legend& legend) {
    // The longest row sets the width and shorter rows end in clear pixels. There must be at least
    // one row, as an empty range has no maximum.
    const std::size_t width = std::ranges::max(rows, {}, &std::string_view::size).size();
    Canvas canvas(static_cast<int>(width), static_cast<int>(rows.size()));
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            for (const auto& [mark, color] : legend)
                if (mark == rows[y][x]) canvas.Set(x, y, color);
    return canvas;
}

}  // namespace art
