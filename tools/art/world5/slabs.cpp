/*
 * Builds a platform of fixed height for a given width. Slab works out the two ends and passes them
 * to a painter for each zone, and the zones meet at shared rows: the surface starts at row 20, the
 * face at 31 and the fins at 67. `right` is the first column past the slab. Variety comes from
 * hashes and noise fed with positions, not from a running generator, so a new part does not upset
 * the look of the others.
 */
#include <cmath>

#include "kit/font.h"
#include "kit/noise.h"
#include "kit/passes.h"
#include "world5/machine.h"

namespace art::machine {
namespace {

const Ramp kBoard{0x031c12, 0x07402a, 0x0b5c38, 0x128048};
const Ramp kCeramic{0x060a10, 0x141e28, 0x24343e, 0x46606a};
const Ramp kTin{0x2a4a48, 0x5a8c80, 0xa8dcc4};

// Nobody can stand on the outer columns, where the slab crumbles into bits.
constexpr int kHeight = 150, kSurface = 20, kMargin = 25;
// The top is seen a little from above, down to the face.
constexpr int kFaceTop = 31, kFaceHeight = 36, kUnderside = kFaceTop + kFaceHeight;

void DrawChip(Canvas& slab, int left, int width) {
    constexpr int kTop = kFaceTop + 10, kChipHeight = 16;
    // The shadow and the legs go in before the body, which leaves three rows of each leg showing
    // above and below.
    slab.Fill(Box(left + 1, kTop + 1, width + 1, kChipHeight + 3), kBoard[0]);
    for (int x = left + 2; x < left + width - 2; x += 4)
        Bevel(slab, Box(x, kTop - 3, 2, kChipHeight + 6), kTin);
    Bevel(slab, Box(left, kTop, width, kChipHeight), {kCeramic[0], kCeramic[1], kCeramic[3]});
    slab.Fill(Box(left + 3, kTop + 3, 2, 2), kPhosphor[5]);
    for (int x = left + 8; x < left + width - 6; x += 4)
        slab.Draw(Bit(Hash(x, 1) < 0.5, false, kTin[1]), x, kTop + 6);
}

// A window with bars of light, like the meter of an amplifier.
void DrawMeter(Canvas& slab, int left, int width) {
    constexpr int kTop = kFaceTop + 8, kMeterHeight = 20;
    // Light and dark are swapped against the chip's bevel, so the window looks sunk.
    Bevel(slab, Box(left, kTop, width, kMeterHeight), {kBoard[3], kPhosphor[0], kBoard[0]});
    for (int x = left + 3; x < left + width - 4; x += 4) {
        // A hash from 0 up to 1 gives 2 to 7 bars, and 0.5 gives 5. The seventh bar still lies
        // inside the window, four rows below its top.
        const int bars = 2 + static_cast<int>(Hash(x, 2) * 6);
        for (int bar = 0; bar < bars; ++bar)
            slab.Fill(Box(x, kTop + kMeterHeight - 4 - 2 * bar, 3, 1),
                      kPhosphor[bar == bars - 1 ? 6 : 3 + bar / 3]);
    }
}

// Cans that stand on two legs each, side by side.
void DrawCapacitors(Canvas& slab, int left, int width) {
    constexpr int kPitch = 10, kFoot = kFaceTop + 26;
    for (int can = 0; can < width / kPitch; ++can) {
        const int x = left + 1 + kPitch * can, top = kFaceTop + 7 + 3 * can;
        slab.Fill(Box(x + 1, top + 1, 8, kFoot - top + 1), kBoard[0]);
        for (const int leg : {1, 6}) slab.Fill(Box(x + leg, kFoot, 1, 4), kTin[2]);
        slab.Paint(RoundBox(x, top, 8, kFoot - top, 1.5), [&](int column, int y) {
            // One entry for each of the can's eight columns. The highest, 2, already picks the
            // last shade of both tin and ceramic, so a larger one would run past them.
            constexpr int kAround[] = {1, 2, 2, 1, 1, 1, 0, 0};
            const int tone = kAround[column - x];
            return y < top + 3 ? kTin[tone] : y == kFoot - 4 ? kPhosphor[3 + tone] : kCeramic[1 + tone];
        });
    }
}

// Four tracks that step up or down together between two parts.
void DrawBus(Canvas& slab, int from, int to) {
    const double step = Hash(from, 3) < 0.5 ? 5 : -5;
    for (int wire = 0; wire < 4; ++wire) {
        // std::round takes halves away from zero, so the first wire goes from row 38 down to 43,
        // or from 44 up to 39. Shifting each bend by two columns keeps the diagonals about as far
        // apart as the level stretches.
        const double y = kFaceTop + 10 - std::round(step / 2) + 5 * wire,
                     bend = from + 14 - wire * step * 0.4;
        const bool live = wire == from % 4;
        DrawTrace(slab,
                  {{from + 0.0, y}, {bend, y}, {bend + 5, y + step}, {to - 4.0 - wire % 2 * 4, y + step}},
                  kPhosphor[live ? 5 : 3], kPhosphor[live ? 6 : 4]);
    }
}

void DrawFace(Canvas& slab, int left, int right) {
    const Mask face = Polygon({{left + 0.0, kFaceTop},
                               {right + 0.0, kFaceTop},
                               {right + 0.0, kUnderside - 6},
                               {right - 6.0, kUnderside},
                               {left + 6.0, kUnderside},
                               {left + 0.0, kUnderside - 6}});
    Gradient(slab, face, {kBoard[2], kBoard[1]}, kFaceTop, kUnderside, 0.6);
    slab.Fill(face - face.Shrunk(), kPhosphor[3]);
    slab.Fill(Box(left + 1, kFaceTop, right - left - 2, 2), kBoard[0]);
    // Ends less than 68 columns apart would give no parts and a division by zero, so a slab must
    // be at least 118 wide. At 198 there are 148 columns between the ends, which hold two parts 70
    // apart.
    const int parts = (right - left) / 68, pitch = (right - left - 8) / parts;
    for (int part = 0; part < parts; ++part) {
        constexpr int kPartWidth = 32;
        const int x = left + 7 + part * pitch;
        DrawBus(slab, x + kPartWidth, x + pitch - 1);
        const auto draw = part % 2 == 0 ? DrawChip : part % 4 == 1 ? DrawMeter : DrawCapacitors;
        draw(slab, x, kPartWidth);
    }
}

// Cooling fins under a row of contacts, longest in the middle, with digits dripping from them.
void DrawUnderside(Canvas& slab, int left, int right) {
    const Noise length{right, 30};
    for (int x = left + 8; x < right - 12; x += 7) {
        // The fins reach full length 60 columns in, and the 5 is a fin's own width, so both ends
        // taper alike. Noise of 0.5 there gives 6.5, cut to 6, and a fin of 8 + 24 = 32 rows.
        const double inward = std::min(std::min(x - left, right - 5 - x) / 60.0, 1.0);
        const int fin = 8 + 4 * static_cast<int>(inward * (3 + 7 * length(x)));
        // This darkens the gaps between the fins but stops three rows early, which leaves the tips
        // free.
        slab.Fill(Box(x - 1, kUnderside, 7, fin - 3), kCeramic[0]);
        Bevel(slab, Box(x, kUnderside, 5, fin), {kCeramic[1], kCeramic[2], kCeramic[3]});
        slab.Fill(Box(x, kUnderside + fin, 5, 1), kPhosphor[3]);
        Bevel(slab, Box(x, kUnderside, 5, 5), kTin);
        const int digits = (kHeight - kUnderside - fin - 4) / 7;
        if (Hash(x, 4) < 0.3) {
            for (int digit = 0; digit < digits; ++digit)
                slab.Draw(Bit(Hash(x, digit) < 0.5, false, kPhosphor.At(0.6 - 0.45 * digit / digits)), x + 1,
                          kUnderside + fin + 3 + 7 * digit);
        }
    }
}

void DrawTop(Canvas& slab, int left, int right) {
    const int width = right - left;
    for (int up = 1; up <= 4; ++up)
        slab.Fill(Box(left, kSurface - up, width, 1), kPhosphor[4].WithAlpha(0.36 / up));
    slab.Paint(Box(left, kSurface, width, kFaceTop - kSurface), [&](int x, int y) {
        const int row = y - kSurface;
        if (row < 2) return kPhosphor[6 - row];
        const bool line = (x + row) % 12 == 0 || row == 5 || y == kFaceTop - 1 || x == left || x == right - 1;
        return kPhosphor[line ? 4 : 3];
    });
}

// Bits that have come loose from an end, fewer and dimmer the farther they are.
void DrawCrumbs(Canvas& slab, int edge, int side) {
    for (int column = 0; column < 5; ++column) {
        for (int y = kFaceTop + 2 * column; y < kUnderside + 3 * column - 6; y += 5) {
            // The threshold falls from 0.7 beside the slab to 0.18 in the fifth column, while the
            // size goes 3, 3, 2, 2, 1. The farthest bits lie 20 columns out, within the margin of
            // 25.
            if (Hash(edge + column, y) > 0.7 - 0.13 * column) continue;
            const int size = 3 - column / 2;
            slab.Fill(Box(edge + side * (4 + 4 * column) - size / 2, y, size, size),
                      kPhosphor[2 + (y + column) % 2]);
        }
    }
}

}  // namespace

Canvas Slab(int width) {
    Canvas slab(width, kHeight);
    const int left = kMargin, right = width - kMargin;
    DrawUnderside(slab, left, right);
    DrawFace(slab, left, right);
    DrawTop(slab, left, right);
    DrawCrumbs(slab, left, -1);
    DrawCrumbs(slab, right - 1, 1);
    return slab;
}

}  // namespace art::machine
