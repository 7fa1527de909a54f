/*
 * Paints the farthest layer, a circuit board, along with two parts that other pictures borrow: the
 * track and the watching processor. Mainboard lays down a faint grid of dots, then the tracks,
 * then the chips, so that the chips cover any track that runs beneath them. The random track
 * lengths come from one generator in turn, so a random wire put in early changes the ones after
 * it.
 */
#include <cmath>
#include <numbers>

#include "kit/font.h"
#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/backdrop.h"
#include "world5/machine.h"

namespace art::machine {
namespace {

// The brightness of the iris at a distance from its middle, in radii, and a share of a turn.
double Iris(double out, double turn) {
    // The turn must not be negative, or fmod would give a negative remainder and light the whole
    // ring. With 20 dashes and a share of 0.6, a turn of 0.76 gives 15.2, whose remainder of 0.2
    // is lit.
    const auto dashed = [turn](int dashes, double share) { return std::fmod(turn * dashes, 1) < share; };
    if (out < 0.2) return 0;
    if (out < 0.27) return 0.83;
    if (out < 0.56) return (dashed(20, 0.6) ? 0.98 : 0.8) - out * 0.8;
    if (out < 0.63) return 0;
    if (out < 0.76) return dashed(5, 0.78) ? 0.66 : 0.16;
    if (out < 0.82) return 0;
    if (out < 0.94) return dashed(36, 0.45) ? 0.5 : 0.16;
    return 0.66;
}

void DrawMemoryChip(Canvas& canvas, int left, int top) {
    constexpr int kWidth = 15, kHeight = 30;
    // The contacts run right across and stick out three pixels on either side; the body drawn next
    // hides their middle.
    for (int y = top + 3; y < top + kHeight - 2; y += 4)
        canvas.Fill(Box(left - 3, y, kWidth + 6, 2), kDeep[3]);
    Bevel(canvas, Box(left, top, kWidth, kHeight), {kDeep[0], kDeep[1], kDeep[3]});
    canvas.Fill(Disc({left + 7.5, top + 0.0}, 3) & Box(left, top, kWidth, 4), kDeep[0]);
    for (int row = 0; row < 3; ++row)
        canvas.Draw(Bit((left + row) % 2, false, kDeep[3]), left + 6, top + 6 + 7 * row);
}

// The board's processor: a square package with pins on every side and a die of cores, some of them busy.
// The layer repeats every few hundred columns, so it is a part like any other and does not look back.
void DrawProcessor(Canvas& canvas, Point centre, int half) {
    const int left = static_cast<int>(centre.x) - half, top = static_cast<int>(centre.y) - half;
    const int side = 2 * half;
    // Each strip makes two opposite pins at once, and the body covers what lies between them. A
    // half of 27 gives 12 strips each way.
    for (int along = 4; along < side - 3; along += 4) {
        canvas.Fill(Box(left + along, top - 4, 2, side + 8), kDeep[3]);
        canvas.Fill(Box(left - 4, top + along, side + 8, 2), kDeep[3]);
    }
    Bevel(canvas, Box(left, top, side, side), {kDeep[0], kDeep[1], kDeep[3]}, 2);
    canvas.Fill(Disc({left + 6.5, top + 6.5}, 1.6), kDeep[3]);
    constexpr int kCells = 4, kCell = 7, kGap = 2;
    const int die = kCells * kCell + (kCells - 1) * kGap, corner = static_cast<int>(centre.x) - die / 2;
    const int row_top = static_cast<int>(centre.y) - die / 2;
    canvas.Fill(Box(corner - 2, row_top - 2, die + 4, die + 4), kDeep[0]);
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const int x = corner + column * (kCell + kGap), y = row_top + row * (kCell + kGap);
            const bool busy = Hash(column, row, 5) < 0.35;
            Bevel(canvas, Box(x, y, kCell, kCell),
                  busy ? Ramp{kPhosphor[2], kPhosphor[3], kPhosphor[4]} : Ramp{kDeep[1], kDeep[2], kDeep[3]});
        }
    }
}

}  // namespace

// The list must hold at least one point, since the ring goes on the last; a single point gives a
// ring without a track.
void DrawTrace(Canvas& canvas, const Points& through, Color track, Color ring) {
    for (std::size_t i = 1; i < through.size(); ++i) {
        const Point leg = through[i] - through[i - 1];
        // A leg takes as many steps as its longer axis has pixels, so no gap opens: a leg of (10,
        // 4) moves 0.4 rows a step. The floor of 1 covers two equal points, which would otherwise
        // divide by zero.
        const double steps = std::max({std::abs(leg.x), std::abs(leg.y), 1.0});
        for (int step = 0; step <= steps; ++step) {
            const Point p = through[i - 1] + leg * (step / steps);
            canvas.Set(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), track);
        }
    }
    DrawCentred(canvas, Grid({"###", "#o#", "###"}, {{'#', ring}, {'o', kPhosphor[0]}}),
                static_cast<int>(std::lround(through.back().x)),
                static_cast<int>(std::lround(through.back().y)));
}

void DrawCore(Canvas& canvas, Point centre, double radius) {
    // A diamond with its corners cut off at 0.88 of its reach. The disc serves only as a box big
    // enough to test.
    const auto diamond = [&](double reach) {
        const Mask square = Disc(centre, reach * 1.5);
        return Mask::Where(square.Left(), square.Top(), square.Width(), square.Height(), [&](int x, int y) {
            const double dx = std::abs(x + 0.5 - centre.x), dy = std::abs(y + 0.5 - centre.y);
            return dx + dy < reach && std::max(dx, dy) < reach * 0.88;
        });
    };
    const Mask chip = diamond(radius * 1.72);
    canvas.Paint(diamond(radius * 1.72 + 7) - chip, [&](int x, int y) {
        // The stripes run square to the edge they stand on, so their direction flips from quadrant
        // to quadrant. The 600 keeps x - y from giving a negative remainder and, as a multiple of
        // six, does not shift the stripes.
        const bool rising = (x < centre.x) == (y < centre.y);
        return (rising ? x - y + 600 : x + y) % 6 < 3 ? kDeep[3] : kClear;
    });
    Bevel(canvas, chip, {kDeep[2], kDeep[1], kDeep[4]}, 2);
    const Mask inlay = diamond(radius * 1.72 - 7);
    canvas.Fill(inlay - inlay.Shrunk(), kDeep[2]);
    for (int degrees = 0; degrees < 360; degrees += 90)
        canvas.Fill(Disc(centre + Point{radius * 1.22, 0}.Rotated(degrees), 2), kDeep[4]);
    canvas.Paint(Disc(centre, radius), [&](int x, int y) {
        const Point p = PixelCentre(x, y) - centre;
        // atan2 gives up to half a turn either way, so adding 1 moves the share to between 0.5 and
        // 1.5, positive as Iris needs. Each ring has a whole number of dashes, so they join up
        // where the two ends meet.
        return kPhosphor.At(Iris(p.Length() / radius, std::atan2(p.y, p.x) / (2 * std::numbers::pi) + 1));
    });
    canvas.Fill(Disc(centre + Point{-0.14, -0.16} * radius, radius * 0.07), kPhosphor[6]);
}

Canvas Mainboard() {
    constexpr int kWidth = 353, kLastRow = 184, kHalf = 27;
    constexpr Point kChip{250, 98};
    Canvas view = BlankView(kWidth);
    // Column 352 is a multiple of eight too. It is left out, or its dots would stand right beside
    // those of column 0 where the layer repeats.
    view.Paint(Box(0, 0, kWidth - 1, kLastRow),
               [](int x, int y) { return x % 8 == 0 && y % 8 == 0 ? kDeep[1] : kClear; });

    // Buses leave the processor on both sides, and others come down from above.
    Random random(53);
    for (const double side : {-1, 1}) {
        for (int wire = 0; wire < 8; ++wire) {
            // Outer wires have rank 0 and bend first, inner ones rank 3 and bend last, so the
            // diagonals never cross: wire 0 bends 31 + 6 = 37 columns from the centre, wire 3 at
            // 31 + 24 = 55.
            const double up = wire < 4 ? -1 : 1, rank = wire < 4 ? wire : 7 - wire;
            const Point pin{kHalf + 4.0, -21 + 6.0 * wire}, bend = pin + Point{6 + 6 * rank, 0};
            const Point turn = bend + Point{10, 10 * up}, end = turn + Point{random.Int(24, 64) + 0.0, 0};
            const auto at = [&](Point p) { return kChip + Point{p.x * side, p.y}; };
            DrawTrace(view, {at(pin), at(bend), at(turn), at(end)}, kDeep[2], kDeep[3 + wire % 2]);
        }
    }
    for (int wire = 0; wire < 9; ++wire) {
        const double x = 44 + 6 * wire, bend = 52 - 3 * wire;
        DrawTrace(view, {{x, 0}, {x, bend}, {x + 10, bend + 10}, {x + 10, random.Int(66, 78) + 0.0}},
                  kDeep[2], kDeep[3]);
        DrawTrace(view, {{x + 10, 120}, {x + 10, bend + 82}, {x, bend + 92}, {x, random.Int(148, 178) + 0.0}},
                  kDeep[2], kDeep[3]);
        DrawTrace(view,
                  {{kChip.x - 24 + 6 * wire, 0}, {kChip.x - 24 + 6 * wire, 14.0 + 4 * std::abs(wire - 4)}},
                  kDeep[2], kDeep[3]);
    }
    for (const int left : {46, 71, 96}) DrawMemoryChip(view, left, 86);
    DrawProcessor(view, kChip, kHalf);
    return view;
}

}  // namespace art::machine
