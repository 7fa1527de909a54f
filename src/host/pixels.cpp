#include "host/pixels.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvik {
namespace {

// Opaque stretches shorter than this are blended with their neighbours: switching costs more than copying.
constexpr int kShortestCopy = 8;

// Pixels farther off than this all count as the same far place; texels are looked for no farther out than
// this either way.
constexpr double kFarOffScreen = 1e7;
constexpr int kFarTexel = 1 << 30;

std::size_t WholePages(std::size_t bytes) {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

// Within the limit either way. What is not a number goes to the low end, where std::clamp would let it by.
double Clamp(double value, double limit) {
    return value > -limit ? (value < limit ? value : limit) : -limit;
}

int Round(double value) {
    return static_cast<int>(std::floor(Clamp(value, kFarOffScreen) + 0.5));
}

constexpr Uint32 Alpha(Uint32 pixel) {
    return pixel >> 24;
}

// The whole part of a product of two bytes divided by 255, as SDL blends.
constexpr Uint32 Div255(Uint32 product) {
    return (product + 1 + (product >> 8)) >> 8;
}

constexpr Uint32 Multiply(Uint32 pixel, Uint32 by) {
    return Div255((pixel >> 16 & 255) * (by >> 16 & 255)) << 16 |
           Div255((pixel >> 8 & 255) * (by >> 8 & 255)) << 8 | Div255((pixel & 255) * (by & 255));
}

// A pixel that is ready to be laid over another: its colour multiplied by its opacity, and 255 less that
// opacity in the top byte.
constexpr Uint32 Premultiply(Uint32 pixel, Uint32 tint) {
    const Uint32 alpha = Div255(Alpha(pixel) * Alpha(tint));
    const Uint32 color = Multiply(pixel, tint);
    if (alpha == 255) return color;
    return (255 - alpha) << 24 | Multiply(color, alpha * 0x010101);
}

Uint32 Over(Uint32 prepared, Uint32 under) {
    const Uint32 rest = Alpha(prepared);
    const Uint32 red_blue = (under & 0xff00ff) * rest, green = (under >> 8 & 255) * rest;
    const Uint32 kept = ((red_blue + 0x10001 + (red_blue >> 8 & 0xff00ff)) >> 8 & 0xff00ff) | Div255(green)
                                                                                                  << 8;
    return 0xff000000 | ((prepared & 0xffffff) + kept);
}

// Prepares a row of texels, as Premultiply does.
void PremultiplySpan(const Uint32* texels, Uint32 tint, int count, Uint32* prepared) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), max = _mm_set1_epi16(255);
    const __m128i by = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const auto divide = [&](__m128i product) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
    };
    const auto prepare = [&](__m128i pixels) {
        const __m128i tinted = divide(_mm_mullo_epi16(pixels, by));  // its alpha lane is the opacity
        const __m128i opacity = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xff), 0xff);
        const __m128i color = divide(_mm_mullo_epi16(tinted, opacity));
        return _mm_or_si128(_mm_andnot_si128(alpha_lanes, color),
                            _mm_and_si128(alpha_lanes, _mm_sub_epi16(max, tinted)));
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
        const __m128i low = prepare(_mm_unpacklo_epi8(pixels, zero)),
                      high = prepare(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(prepared + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) prepared[x] = Premultiply(texels[x], tint);
}

// Lays prepared pixels over a row of the screen.
void BlendSpan(Uint32* row, const Uint32* prepared, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i color = _mm_set1_epi32(0xffffff), opaque = _mm_set1_epi32(static_cast<int>(0xff000000));
    const auto scale = [&](__m128i under, __m128i rest) {
        const __m128i product = _mm_mullo_epi16(under, rest);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prepared + x));
        __m128i* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i under = _mm_loadu_si128(at);
        __m128i rest = _mm_srli_epi32(over, 24);
        rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 16));
        const __m128i low = scale(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi32(rest, rest));
        const __m128i high = scale(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi32(rest, rest));
        const __m128i kept = _mm_packus_epi16(low, high);
        _mm_storeu_si128(at, _mm_or_si128(_mm_add_epi8(kept, _mm_and_si128(over, color)), opaque));
    }
#endif
    for (; x < count; ++x) row[x] = Over(prepared[x], row[x]);
}

// Which texel of the stroke each pixel of a span shows, along one axis, added to the end of `texels`. Returns
// where the span's texels begin.
std::size_t MapPixels(const Axis& axis, int first, int count, bool mirror, int from, int to,
                      std::vector<int>& texels) {
    const std::size_t start = texels.size();
    if (from >= to) return start;
    texels.resize(start + (to - from));
    int* const out = texels.data() + start;
    for (int slot = std::max(first, axis.LastEdgeUpTo(from)); slot < first + count; ++slot) {
        const int begin = std::max(from, axis.Edge(slot)), end = std::min(to, axis.Edge(slot + 1));
        if (begin >= to) break;
        const int texel = mirror ? first + (first + count - 1 - slot) : slot;
        for (int pixel = begin - from; pixel < end - from; ++pixel) out[pixel] = texel;
    }
    return start;
}

// Where two rectangles meet, however far out they reach.
SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    using Wide = std::int64_t;
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const Wide right = std::min(Wide{a.x} + a.w, Wide{b.x} + b.w),
               bottom = std::min(Wide{a.y} + a.h, Wide{b.y} + b.h);
    if (right <= left || bottom <= top) return {};
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

bool StepsForward(const Axis& axis) {
    return std::isfinite(axis.start) && std::isfinite(axis.step) && axis.step > 0;
}

// The stroke as it is painted: `from` cut down to its picture, or for a fill to the texels within reach. Its
// `from` is empty if it paints nothing.
PixelStroke Usable(PixelStroke stroke) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr SDL_Rect kWithinReach{-kFarTexel, -kFarTexel, kMost, kMost};
    if (!StepsForward(stroke.x) || !StepsForward(stroke.y) || !std::isfinite(stroke.degrees))
        stroke.from = {};
    else if (stroke.source)
        stroke.from = Overlap(stroke.from, {0, 0, stroke.source->Width(), stroke.source->Height()});
    else
        stroke.from = Overlap(stroke.from, kWithinReach);
    return stroke;
}

// The area of a stroke that is usable already.
SDL_Rect AreaWithin(const PixelStroke& stroke) {
    const SDL_Rect& from = stroke.from;
    if (SDL_RectEmpty(&from)) return {};
    const int left = stroke.x.Edge(from.x), top = stroke.y.Edge(from.y);
    return {left, top, stroke.x.Edge(from.x + from.w) - left, stroke.y.Edge(from.y + from.h) - top};
}

struct Span {
    int begin, end;
    bool copied;
};

// Scratch space, kept from stroke to stroke.
struct Scratch {
    std::vector<int> columns, rows;
    std::vector<Uint32> prepared, ready;
    std::vector<Span> spans;
};

Scratch& ScratchSpace() {
    thread_local Scratch scratch;
    return scratch;
}

// Which texel every pixel of a stroke's box shows: where its columns and rows begin in a list of texels that
// all the strokes of a frame share.
struct Layout {
    SDL_Rect box{};
    std::size_t columns = 0, rows = 0;
};

Layout LayOut(const PixelStroke& stroke, const SDL_Rect& clip, std::vector<int>& texels) {
    Layout layout{Overlap(AreaWithin(stroke), clip)};
    const SDL_Rect& box = layout.box;
    if (SDL_RectEmpty(&box) || !stroke.source) return layout;
    layout.columns =
        MapPixels(stroke.x, stroke.from.x, stroke.from.w, stroke.mirror_x, box.x, box.x + box.w, texels);
    layout.rows =
        MapPixels(stroke.y, stroke.from.y, stroke.from.h, stroke.mirror_y, box.y, box.y + box.h, texels);
    return layout;
}

// Paints the rows from `top` to `bottom` of the stroke's box.
void PaintUpright(const PixelView& target, const PixelStroke& stroke, const Layout& layout, const int* map,
                  int top, int bottom) {
    Scratch& scratch = ScratchSpace();
    const SDL_Rect& box = layout.box;
    top = std::max(top, box.y), bottom = std::min(bottom, box.y + box.h);
    if (top >= bottom) return;
    const SDL_Rect& from = stroke.from;
    const Uint32 tint = stroke.tint;
    std::vector<Uint32>& prepared = scratch.prepared;
    prepared.resize(box.w);

    if (!stroke.source) {
        const bool copied = !stroke.blended || Alpha(tint) == 255;
        std::fill(prepared.begin(), prepared.end(), copied ? tint | 0xff000000 : Premultiply(~0u, tint));
        for (int y = top; y < bottom; ++y) {
            Uint32* row = target.Row(y) + box.x;
            if (copied)
                std::ranges::copy(prepared, row);
            else
                BlendSpan(row, prepared.data(), box.w);
        }
        return;
    }

    const int* columns = map + layout.columns;  // and spans, from the left of the box on
    scratch.ready.resize(stroke.source->Width());
    Uint32* ready = scratch.ready.data();
    int prepared_row = -1;
    for (int y = top; y < bottom; ++y) {
        const int texel_row = map[layout.rows + (y - box.y)];
        if (texel_row != prepared_row) {
            prepared_row = texel_row;
            scratch.spans.clear();
            const Uint32* texels = stroke.source->Row(texel_row);
            for (const PixelRun& run : stroke.source->RunsOf(texel_row)) {
                int left = std::max(run.left, from.x), right = std::min(run.right, from.x + from.w);
                if (left >= right) continue;
                if (stroke.mirror_x)
                    std::tie(left, right) =
                        std::pair(from.x + (from.x + from.w - right), from.x + (from.x + from.w - left));
                const int begin = std::max(box.x, stroke.x.Edge(left)) - box.x;
                const int end = std::min(box.x + box.w, stroke.x.Edge(right)) - box.x;
                if (begin >= end) continue;
                const bool copied = !stroke.blended || (run.opaque && Alpha(tint) == 255);
                scratch.spans.push_back({begin, end, copied});
                Uint32* out = prepared.data();
                if (copied && (tint & 0xffffff) == 0xffffff) {
                    for (int x = begin; x < end; ++x) out[x] = texels[columns[x]];
                    continue;
                }
                // Each texel is made ready once, however many pixels it covers.
                const auto [first, last] = std::minmax(columns[begin], columns[end - 1]);
                if (copied)
                    for (int texel = first; texel <= last; ++texel)
                        ready[texel] = Multiply(texels[texel], tint);
                else
                    PremultiplySpan(texels + first, tint, last - first + 1, ready + first);
                for (int x = begin; x < end; ++x) out[x] = ready[columns[x]];
            }
        }
        Uint32* row = target.Row(y) + box.x;
        const Uint32* out = prepared.data();
        for (const Span& span : scratch.spans) {
            if (span.copied)
                std::memcpy(row + span.begin, out + span.begin, sizeof(Uint32) * (span.end - span.begin));
            else
                BlendSpan(row + span.begin, out + span.begin, span.end - span.begin);
        }
    }
}

// Pixel by pixel, from the screen back to the picture: turned pictures are few and small.
void PaintTurned(const PixelView& target, const SDL_Rect& clip, const PixelStroke& stroke) {
    Scratch& scratch = ScratchSpace();
    const SDL_Rect area = AreaWithin(stroke);
    if (SDL_RectEmpty(&area)) return;
    const double turn = stroke.degrees * std::numbers::pi / 180, cosine = std::cos(turn),
                 sine = std::sin(turn);
    const double middle_x = area.x + area.w / 2.0, middle_y = area.y + area.h / 2.0;
    const double reach = std::hypot(area.w, area.h) / 2 + 1;
    const SDL_Rect bounds{static_cast<int>(std::floor(middle_x - reach)),
                          static_cast<int>(std::floor(middle_y - reach)), static_cast<int>(2 * reach) + 2,
                          static_cast<int>(2 * reach) + 2};
    const SDL_Rect box = Overlap(bounds, clip);
    if (SDL_RectEmpty(&box)) return;
    // Which pixel of the unturned area lies under the middle of a pixel of the screen.
    const auto unturned = [&](int x, int y) {
        const double across = x + 0.5 - middle_x, down = y + 0.5 - middle_y;
        return std::pair(static_cast<int>(std::floor(across * cosine + down * sine + area.w / 2.0)),
                         static_cast<int>(std::floor(down * cosine - across * sine + area.h / 2.0)));
    };
    // Only what the box reaches is mapped, and the corners of the box reach farthest: a huge picture may
    // show only a few of its pixels.
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    int u_low = kMost, u_high = kLeast, v_low = kMost, v_high = kLeast;
    for (const int x : {box.x, box.x + box.w - 1})
        for (const int y : {box.y, box.y + box.h - 1}) {
            const auto [u, v] = unturned(x, y);
            u_low = std::min(u_low, u), u_high = std::max(u_high, u);
            v_low = std::min(v_low, v), v_high = std::max(v_high, v);
        }
    u_low = std::max(u_low, 0), u_high = std::min(u_high, area.w - 1);
    v_low = std::max(v_low, 0), v_high = std::min(v_high, area.h - 1);
    if (u_low > u_high || v_low > v_high) return;
    scratch.columns.clear(), scratch.rows.clear();
    if (stroke.source) {
        MapPixels(stroke.x, stroke.from.x, stroke.from.w, stroke.mirror_x, area.x + u_low,
                  area.x + u_high + 1, scratch.columns);
        MapPixels(stroke.y, stroke.from.y, stroke.from.h, stroke.mirror_y, area.y + v_low,
                  area.y + v_high + 1, scratch.rows);
    }
    for (int y = box.y; y < box.y + box.h; ++y) {
        Uint32* row = target.Row(y);
        for (int x = box.x; x < box.x + box.w; ++x) {
            const auto [u, v] = unturned(x, y);
            if (u < u_low || v < v_low || u > u_high || v > v_high) continue;
            const Uint32 texel =
                stroke.source ? stroke.source->Row(scratch.rows[v - v_low])[scratch.columns[u - u_low]] : ~0u;
            if (!stroke.blended) {
                row[x] = 0xff000000 | Multiply(texel, stroke.tint);
            } else if (Alpha(texel) != 0) {
                const Uint32 prepared = Premultiply(texel, stroke.tint);
                row[x] = Over(prepared, row[x]);
            }
        }
    }
}

}  // namespace

PixelMemory::PixelMemory(std::size_t pixels) : bytes_(WholePages(pixels * sizeof(Uint32))) {
    if (bytes_ == 0) return;
    void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<Uint32*>(memory);
}

PixelMemory::~PixelMemory() {
    if (data_) munmap(data_, bytes_);
}

void PixelMemory::Shrink(std::size_t pixels) {
    const std::size_t kept = WholePages(pixels * sizeof(Uint32));
    if (kept >= bytes_) return;
    munmap(reinterpret_cast<char*>(data_) + kept, bytes_ - kept);
    bytes_ = kept;
    if (kept == 0) data_ = nullptr;
}

void Pixels::KeepRows(int first, int count) {
    std::copy_n(Row(first), std::size_t(width_) * count, Row(0));
    argb_.Shrink(std::size_t(width_) * count);
    height_ = count;
    first_run_.clear();
}

void Pixels::FindRuns() {
    runs_.clear();
    first_run_.assign(1, 0);
    for (int y = 0; y < height_; ++y) {
        const Uint32* row = Row(y);
        for (int x = 0; x < width_;) {
            while (x < width_ && Alpha(row[x]) == 0) ++x;
            if (x == width_) break;
            // Within a stretch that is not clear, long opaque runs are copied and the rest is blended.
            int blended_from = x;
            while (x < width_ && Alpha(row[x]) != 0) {
                const int opaque_from = x;
                while (x < width_ && Alpha(row[x]) == 255) ++x;
                if (x - opaque_from >= kShortestCopy) {
                    if (blended_from < opaque_from) runs_.push_back({blended_from, opaque_from, false});
                    runs_.push_back({opaque_from, x, true});
                    blended_from = x;
                }
                while (x < width_ && Alpha(row[x]) != 0 && Alpha(row[x]) != 255) ++x;
            }
            if (blended_from < x) runs_.push_back({blended_from, x, false});
        }
        first_run_.push_back(static_cast<int>(runs_.size()));
    }
}

std::span<const PixelRun> Pixels::RunsOf(int y) const {
    if (first_run_.empty()) {
        const_cast<PixelRun&>(whole_) = {0, width_, true};
        return {&whole_, 1};
    }
    return std::span(runs_).subspan(first_run_[y], first_run_[y + 1] - first_run_[y]);
}

int Axis::Edge(int texel) const {
    return Round(start + texel * step);
}

int Axis::FirstEdgeFrom(int pixel) const {
    // Edges never go back along the axis, so the texel is found by halving, between texels found around a
    // guess that is nearly always right. It ends whatever the step, and looks no farther out than kFarTexel.
    using Wide = std::int64_t;
    const auto reaches = [&](Wide texel) {
        return texel >= kFarTexel || Edge(static_cast<int>(texel)) >= pixel;
    };
    const Wide guess = static_cast<Wide>(std::ceil(Clamp((pixel - 0.5 - start) / step, kFarTexel)));
    Wide short_of, reached;  // the texel is after the one and no later than the other
    if (reaches(guess)) {
        reached = guess;
        for (Wide stride = 1;; stride *= 2) {
            short_of = std::max(guess - stride, Wide{-kFarTexel} - 1);
            if (short_of < -kFarTexel || !reaches(short_of)) break;
            reached = short_of;
        }
    } else {
        short_of = guess;
        for (Wide stride = 1;; stride *= 2) {
            reached = std::min(guess + stride, Wide{kFarTexel});
            if (reaches(reached)) break;
            short_of = reached;
        }
    }
    while (reached - short_of > 1) {
        const Wide middle = short_of + (reached - short_of) / 2;
        (reaches(middle) ? reached : short_of) = middle;
    }
    return static_cast<int>(reached);
}

int Axis::LastEdgeUpTo(int pixel) const {
    return FirstEdgeFrom(pixel + 1) - 1;
}

SDL_Rect AreaOf(const PixelStroke& stroke) {
    return AreaWithin(Usable(stroke));
}

void Paint(const PixelView& target, const SDL_Rect& clip, const PixelStroke& stroke) {
    Paint(target, clip, std::span(&stroke, 1));
}

void Paint(const PixelView& target, const SDL_Rect& within, std::span<const PixelStroke> strokes) {
    const SDL_Rect clip = Overlap(within, {0, 0, target.width, target.height});
    if (SDL_RectEmpty(&clip)) return;
    // A band of rows that stays in the processor's cache while every stroke is painted on it. A screen that
    // is painted whole, layer after layer, is read from and written to memory again for every layer.
    constexpr int kBandBytes = 256 << 10;
    const int band = std::max(8, kBandBytes / static_cast<int>(sizeof(Uint32)) / clip.w);
    thread_local std::vector<PixelStroke> usable;
    thread_local std::vector<Layout> layouts;
    thread_local std::vector<int> texels;
    usable.clear(), layouts.clear(), texels.clear();
    for (const PixelStroke& stroke : strokes)
        if (const PixelStroke kept = Usable(stroke); !SDL_RectEmpty(&kept.from)) usable.push_back(kept);
    for (const PixelStroke& stroke : usable)
        layouts.push_back(stroke.degrees == 0 ? LayOut(stroke, clip, texels) : Layout{});
    for (int top = clip.y; top < clip.y + clip.h; top += band) {
        const int bottom = std::min(top + band, clip.y + clip.h);
        for (std::size_t stroke = 0; stroke < usable.size(); ++stroke) {
            if (usable[stroke].degrees != 0)
                PaintTurned(target, {clip.x, top, clip.w, bottom - top}, usable[stroke]);
            else if (!SDL_RectEmpty(&layouts[stroke].box))
                PaintUpright(target, usable[stroke], layouts[stroke], texels.data(), top, bottom);
        }
    }
}

}  // namespace orvik
