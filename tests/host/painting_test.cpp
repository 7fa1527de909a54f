/*
 * Paints a table of strokes, from plain to absurd, onto small screens held in memory and inspects
 * the pixels afterwards. Guard values around the screen show writes outside it, the background
 * colour shows what was left alone, and the colours of the test picture tell which texel a pixel
 * came from. At the end the same strokes are painted as one batch, which must match painting them
 * one after another.
 */
#include "host/pixels.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace orvik {
namespace {

// A line of memory is 80 pixels long: 8 of band, 64 of screen and 8 of band. As the pitch differs
// from the width, code that mixes up the two gets caught.
constexpr int kWidth = 64, kHeight = 48, kBand = 8, kPitch = kWidth + 2 * kBand;
// The background cannot pass for a texel of the picture: its red is 32 where the picture's goes up
// to 16, and its blue is 0x60, not 0x80.
constexpr Uint32 kGuard = 0x5a5a5a5a, kUnder = 0xff204060;
constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN(),
                 kInf = std::numeric_limits<double>::infinity();
constexpr SDL_Rect kWhole{0, 0, kWidth, kHeight}, kAll{0, 0, 16, 12};

// The sums are made in 64 bits because some rows go past the range of int: a clip that starts at
// kMost - 10 with a height of 100 would overflow. The right and bottom edges are outside, so an
// empty or negative size holds nothing.
bool Within(const SDL_Rect& rect, std::int64_t x, std::int64_t y) {
    return x >= rect.x && x < std::int64_t{rect.x} + rect.w && y >= rect.y &&
           y < std::int64_t{rect.y} + rect.h;
}

// 16 x 12 texels, each of its own colour: red counts the columns and green the rows. The two columns on the
// left are clear, the four on the right translucent and the rest opaque.
Pixels Picture() {
    Pixels picture(16, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const Uint32 alpha = x < 2 ? 0 : x < 12 ? 255 : 128;
            // The texel in column 9 and row 3 is 0xff0a0480. Counting from 1 keeps red and green
            // from being 0 even in the first column and row. alpha is a Uint32 because 255 << 24
            // does not fit an int.
            picture.Row(y)[x] = alpha << 24 | Uint32(x + 1) << 16 | Uint32(y + 1) << 8 | 0x80;
        }
    // Comes after the loops, so that it sees the finished texels.
    picture.FindRuns();
    return picture;
}

// A screen in the middle of a band of memory that nothing may touch.
struct Canvas {
    // Everything starts as guard, and then the screen alone is filled with the background. memory
    // is complete by the time the body calls View.
    Canvas() : memory(std::size_t{kPitch} * (kHeight + 2 * kBand), kGuard) {
        for (int y = 0; y < kHeight; ++y) std::fill_n(View().Row(y), kWidth, kUnder);
    }
    // Points into memory, so the view is good only while this canvas lives. The screen's first
    // pixel is at index 8 * 80 + 8 = 648.
    PixelView View() { return {memory.data() + kBand * kPitch + kBand, kWidth, kHeight, kPitch}; }
    // From the corner of the view, the band included.
    Uint32 At(int x, int y) const { return memory[std::size_t(y + kBand) * kPitch + x + kBand]; }

    // Index 0 is the pixel (-8, -8) as At counts, and the last index, 5119, is (71, 55).
    std::vector<Uint32> memory;
};

// One case: a stroke, the clip it is painted through and whether at least one pixel must change.
// `what` names the case when a check fails. The clip comes last, so rows without one get the whole
// screen.
struct Row {
    const char* what;
    PixelStroke stroke;
    bool paints;
    SDL_Rect clip = kWhole;
};

TEST(Painting, AnyStrokePaintsOnlyWithinTheClipAndTheScreenAndOnlyTexelsOfItsPicture) {
    const Pixels picture = Picture();
    const Pixels* const p = &picture;
    // In x and y the first number is where texel 0 lies on the screen and the second is the zoom.
    // A texel is therefore at start + texel * zoom: from {8, 4} with a start of 0 and a zoom of 3
    // begins at (24, 12). The fill far along its texels begins at 2^29 - 2^29 = 0, on the screen,
    // although both numbers are huge. Likewise 16 columns from -16 end exactly at 0, so nothing
    // shows.
    const Row kRows[] = {
        {"as it is", {.source = p, .from = kAll, .x = {10, 1}, .y = {10, 1}}, true},
        {"twice the size, unblended",
         {.source = p, .from = kAll, .x = {3, 2}, .y = {5, 2}, .blended = false},
         true},
        {"mirrored at an odd zoom",
         {.source = p,
          .from = kAll,
          .x = {1.5, 2.5},
          .y = {0.25, 2.5},
          .mirror_x = true,
          .mirror_y = true,
          .blended = false},
         true},
        {"a translucent fill", {.from = {0, 0, 10, 10}, .x = {5, 1}, .y = {5, 1}, .tint = 0x80ff0000}, true},
        {"an opaque fill",
         {.from = {0, 0, 10, 10}, .x = {5, 1}, .y = {5, 1}, .tint = 0xff00ff00, .blended = false},
         true},
        {"a fill far along its texels",
         {.from = {-(1 << 29), 0, 20, 20}, .x = {1 << 29, 1}, .y = {0, 1}},
         true},
        {"turned 90",
         {.source = p, .from = kAll, .x = {20, 2}, .y = {10, 2}, .degrees = 90, .blended = false},
         true},
        {"turned 45", {.source = p, .from = kAll, .x = {20, 2}, .y = {10, 2}, .degrees = 45}, true},
        {"turned -30, mirrored",
         {.source = p,
          .from = kAll,
          .x = {20, 2},
          .y = {10, 2},
          .mirror_x = true,
          .degrees = -30,
          .blended = false},
         true},
        {"a fill turned 1e9", {.from = {0, 0, 20, 20}, .x = {20, 1}, .y = {10, 1}, .degrees = 1e9}, true},
        {"a huge zoom",
         {.source = p, .from = kAll, .x = {-8e6, 1e6}, .y = {-6e6, 1e6}, .blended = false},
         true},
        {"a huge zoom, turned",
         {.source = p, .from = kAll, .x = {-8e6, 1e6}, .y = {-6e6, 1e6}, .degrees = 30, .blended = false},
         true},
        {"an enormous zoom, mirrored",
         {.source = p, .from = kAll, .x = {10, 1e300}, .y = {10, 1e300}, .mirror_x = true, .blended = false},
         true},
        {"an enormous zoom, turned",
         {.source = p,
          .from = kAll,
          .x = {-1e300, 1e300},
          .y = {-1e300, 1e300},
          .degrees = 45,
          .blended = false},
         true},
        {"from beyond the picture",
         {.source = p, .from = {8, 4, 100, 100}, .x = {0, 3}, .y = {0, 3}, .blended = false},
         true},
        {"from beyond the picture, tinted",
         {.source = p, .from = {8, 4, 100, 100}, .x = {0, 3}, .y = {0, 3}, .tint = 0xc0ffff80},
         true},
        {"from before the picture, turned",
         {.source = p, .from = {-5, -3, 10, 10}, .x = {10, 2}, .y = {10, 2}, .degrees = 90, .blended = false},
         true},
        {"a clip beyond the screen",
         {.from = {0, 0, 100, 100}, .x = {-20, 1}, .y = {-20, 1}, .blended = false},
         true,
         {-30, -30, 200, 200}},
        {"a clip of nearly everything",
         {.from = {0, 0, 100, 100}, .x = {-20, 1}, .y = {-20, 1}, .degrees = 10},
         true,
         {-1000, -1000, kMost, kMost}},
        {"a clip inside", {.from = {0, 0, 100, 100}, .x = {-20, 1}, .y = {-20, 1}}, true, {20, 10, 20, 20}},

        {"nothing of the picture", {.source = p, .from = {4, 4, 0, 12}, .x = {10, 1}, .y = {10, 1}}, false},
        {"nothing of the picture, turned",
         {.source = p, .from = {4, 4, 0, 12}, .x = {10, 1}, .y = {10, 1}, .degrees = 45},
         false},
        {"a from of negative size", {.source = p, .from = {0, 0, -5, 12}, .x = {10, 1}, .y = {10, 1}}, false},
        {"from past the picture", {.source = p, .from = {20, 0, 4, 4}, .x = {10, 1}, .y = {10, 1}}, false},
        {"from far past the picture",
         {.source = p, .from = {kMost - 1, kMost - 1, kMost, kMost}, .x = {10, 1}, .y = {10, 1}},
         false},
        {"a fill from far past everything",
         {.from = {kMost - 5, 0, 100, 20}, .x = {0, 1}, .y = {0, 1}},
         false},
        {"an enormous zoom past the reach of the screen, turned",
         {.source = p, .from = {4, 0, 12, 12}, .x = {-1e300, 1e300}, .y = {-1e300, 1e300}, .degrees = 45},
         false},
        {"a zero zoom", {.source = p, .from = kAll, .x = {10, 0}, .y = {10, 1}}, false},
        {"a zero zoom, turned",
         {.source = p, .from = kAll, .x = {10, 1}, .y = {10, 0}, .degrees = 45},
         false},
        {"a tiny zoom", {.source = p, .from = kAll, .x = {10, 1e-9}, .y = {10, 1e-300}}, false},
        {"a tiny zoom, turned",
         {.source = p, .from = kAll, .x = {10, 1e-9}, .y = {10, 1}, .degrees = 45},
         false},
        {"a negative zoom", {.source = p, .from = kAll, .x = {50, -2}, .y = {10, 1}}, false},
        {"a negative zoom, turned",
         {.source = p, .from = kAll, .x = {10, 1}, .y = {40, -2}, .degrees = -30},
         false},
        {"a zoom that is not a number", {.source = p, .from = kAll, .x = {10, kNaN}, .y = {10, 1}}, false},
        {"an endless zoom", {.from = kAll, .x = {10, 1}, .y = {10, kInf}}, false},
        {"an endless zoom, turned",
         {.source = p, .from = kAll, .x = {10, kInf}, .y = {10, 1}, .degrees = 90},
         false},
        {"a start that is not a number", {.source = p, .from = kAll, .x = {kNaN, 1}, .y = {10, 1}}, false},
        {"an endless start", {.from = kAll, .x = {10, 1}, .y = {-kInf, 1}, .blended = false}, false},
        {"degrees that are not a number",
         {.source = p, .from = kAll, .x = {10, 1}, .y = {10, 1}, .degrees = kNaN},
         false},
        {"endless degrees", {.from = kAll, .x = {10, 1}, .y = {10, 1}, .degrees = -kInf}, false},
        {"just off to the left", {.source = p, .from = kAll, .x = {-16, 1}, .y = {10, 1}}, false},
        {"just off to the right", {.from = kAll, .x = {kWidth, 1}, .y = {10, 1}, .blended = false}, false},
        {"just off the top", {.source = p, .from = kAll, .x = {10, 1}, .y = {-12, 1}}, false},
        {"just off the bottom", {.source = p, .from = kAll, .x = {10, 1}, .y = {kHeight, 1}}, false},
        {"far off to the left", {.source = p, .from = kAll, .x = {-1e6, 1}, .y = {10, 1}}, false},
        {"far off to the right, turned",
         {.source = p, .from = kAll, .x = {1e9, 1}, .y = {10, 1}, .degrees = 30},
         false},
        {"far off the top", {.from = kAll, .x = {10, 1}, .y = {-1e12, 3}, .blended = false}, false},
        {"far off the bottom, turned",
         {.source = p, .from = kAll, .x = {10, 1}, .y = {1e6, 2}, .degrees = 45},
         false},
        {"an empty clip", {.from = {0, 0, 100, 100}, .x = {-20, 1}, .y = {-20, 1}}, false, {10, 10, 0, 0}},
        {"a clip off the screen",
         {.from = {0, 0, 100, 100}, .x = {-20, 1}, .y = {-20, 1}},
         false,
         {100, 0, 50, 50}},
        {"a clip far past the screen",
         {.from = {0, 0, 100, 100}, .x = {-20, 1}, .y = {-20, 1}},
         false,
         {0, kMost - 10, kWidth, 100}},
        {"a clip far before the screen",
         {.source = p, .from = kAll, .x = {10, 1}, .y = {10, 1}, .degrees = 5},
         false,
         {kLeast, 0, 100, kHeight}},
    };

    // Collects all the strokes on one screen, to be compared with the batch at the end.
    Canvas together;
    for (const Row& row : kRows) {
        Canvas canvas;
        Paint(canvas.View(), row.clip, row.stroke);
        // Uses the whole screen and not the row's clip, because the batch below has one clip for
        // all its strokes.
        Paint(together.View(), kWhole, row.stroke);

        // Unblended and untinted, a picture's texels keep their colours, which tell where they came from.
        const bool as_they_are = row.stroke.source && !row.stroke.blended && row.stroke.tint == 0xffffffff;
        // A pixel may count twice as a stray, once for the clip and once for the area; only zero
        // matters.
        int strays = 0, painted = 0, foreign = 0;
        for (int y = -kBand; y < kHeight + kBand; ++y)
            for (int x = -kBand; x < kWidth + kBand; ++x) {
                const Uint32 pixel = canvas.At(x, y);
                // In the band any change is a stray. The rest of the checks are for the screen
                // only.
                if (!Within(kWhole, x, y)) {
                    strays += pixel != kGuard;
                    continue;
                }
                // Passes over untouched pixels, and also those where a clear texel was blended and
                // left the background as it was.
                if (pixel == kUnder) continue;
                ++painted;
                strays += !Within(row.clip, x, y);
                // Only for strokes that are not turned, since turning carries pixels out of the
                // upright area. Rows that should paint nothing get here only when they fail, so
                // AreaOf is not normally asked about their odd numbers.
                if (row.stroke.degrees == 0) strays += !Within(AreaOf(row.stroke), x, y);
                const int column = (pixel >> 16 & 255) - 1, line = (pixel >> 8 & 255) - 1;
                foreign += as_they_are && !(Within(kAll, column, line) &&
                                            Within(row.stroke.from, column, line) && (pixel & 255) == 0x80);
            }
        EXPECT_EQ(strays, 0) << row.what;
        // Guards both ways: a stroke that should show may not vanish, and one that should not may
        // not leave a single pixel.
        EXPECT_EQ(painted > 0, row.paints) << row.what;
        EXPECT_EQ(foreign, 0) << row.what;
    }

    // All at once, they paint what they paint one by one.
    std::vector<PixelStroke> strokes;
    // Keeps the order of the table, because strokes overlap and a blended one depends on what lies
    // beneath it.
    for (const Row& row : kRows) strokes.push_back(row.stroke);
    Canvas at_once;
    Paint(at_once.View(), kWhole, strokes);
    // Compares the band too, so a write outside the screen by the batch alone is also noticed.
    EXPECT_TRUE(at_once.memory == together.memory);
}

}  // namespace
}  // namespace orvik
