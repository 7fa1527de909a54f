#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "host/sdl.h"

namespace orvik {

// Painting without a graphics card. SDL's software renderer blends a magnified picture pixel by pixel and
// then has the whole frame stretched once more; these few routines paint straight at the screen's own size
// instead, skip what is clear, copy what is opaque and blend only the rest.

// A stretch of a row that is not clear.
struct PixelRun {
    int left, right;
    bool opaque;
};

// Where pixels are painted: 0xXXRRGGBB, row after row.
struct PixelView {
    Uint32* pixels = nullptr;
    int width = 0, height = 0;
    std::ptrdiff_t pitch = 0;  // in pixels

    Uint32* Row(int y) const { return pixels + y * pitch; }
};

// Memory for pixels, taken straight from the system and given back to it when it is freed: pictures of every
// size come and go with the scenes, and would otherwise leave gaps that the process keeps. It starts clear.
class PixelMemory {
public:
    PixelMemory() = default;
    explicit PixelMemory(std::size_t pixels);
    PixelMemory(PixelMemory&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}
    PixelMemory& operator=(PixelMemory&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    ~PixelMemory();

    Uint32* get() const { return data_; }
    // Gives back all but the first pixels.
    void Shrink(std::size_t pixels);

private:
    Uint32* data_ = nullptr;
    std::size_t bytes_ = 0;
};

// A picture in memory, 0xAARRGGBB with straight alpha. Once its runs are found, painting it touches only
// what is not clear; until then every row counts as opaque from end to end.
class Pixels {
public:
    Pixels() = default;
    // Clear.
    Pixels(int width, int height) : width_(width), height_(height), argb_(Area()) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return Area() == 0; }
    Uint32* Row(int y) { return argb_.get() + std::ptrdiff_t(y) * width_; }
    const Uint32* Row(int y) const { return argb_.get() + std::ptrdiff_t(y) * width_; }
    PixelView View() { return {argb_.get(), width_, height_, width_}; }

    // Keeps only these rows.
    void KeepRows(int first, int count);
    void FindRuns();
    std::span<const PixelRun> RunsOf(int y) const;

private:
    std::size_t Area() const { return std::size_t(width_) * height_; }

    int width_ = 0, height_ = 0;
    PixelMemory argb_;
    std::vector<PixelRun> runs_;
    std::vector<int> first_run_;  // of each row, and one past the last
    PixelRun whole_{};
};

// How the texels of a picture lie along one of the screen's axes: texel `i` begins at the pixel nearest to
// `start + i * step`. Rounding each edge by itself, rather than each texel's width, keeps pictures that are
// laid side by side free of seams at any zoom.
struct Axis {
    double start = 0, step = 1;

    int Edge(int texel) const;
    // The first texel that begins at or after the pixel; the last texel edge at or before it. For a step that
    // is not positive these are of no use, but they still end.
    int FirstEdgeFrom(int pixel) const;
    int LastEdgeUpTo(int pixel) const;
};

// One picture to paint: the texels `from` of `source`, laid out by `x` and `y`, mirrored in either direction
// within `from`, turned clockwise about the middle of where they lie, and multiplied by `tint` (0xAARRGGBB,
// its alpha the opacity). Unblended, it replaces what is under it.
struct PixelStroke {
    const Pixels* source = nullptr;  // null fills with the tint
    SDL_Rect from{};
    Axis x, y;
    bool mirror_x = false, mirror_y = false;
    double degrees = 0;
    Uint32 tint = 0xffffffff;
    bool blended = true;
};

// Paints the stroke within `clip` and the target. Only the texels of `from` that lie within the source are
// read; a stroke paints nothing if none do, or its axes do not step forward by a finite amount from a finite
// start, or its degrees are not finite.
void Paint(const PixelView& target, const SDL_Rect& clip, const PixelStroke& stroke);
// Paints the strokes one over the other, back to front.
void Paint(const PixelView& target, const SDL_Rect& clip, std::span<const PixelStroke> strokes);

// The screen area of the stroke before it is turned, empty if it paints nothing.
SDL_Rect AreaOf(const PixelStroke& stroke);

}  // namespace orvik
