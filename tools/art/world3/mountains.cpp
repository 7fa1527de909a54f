#include <cmath>
#include <span>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/clumps.h"
#include "scenery/cobbles.h"
#include "world3/country.h"

namespace art::country {
namespace {

struct Peak {
    int x, y;
    double spread;  // columns gained on each side for every row of descent
};

// What a range is made of. Each ramp has two tones for the shaded side, then two for the sunny one.
struct Range {
    Ramp rock, snow;
    int snow_line;  // the row down to which snow lies
    int haze_line;  // the row at which the range has melted into the haze
};

// A wave of straight slopes between -1 and 1.
double Zigzag(double phase) {
    return std::abs(phase - std::floor(phase) - 0.5) * 4 - 1;
}

// One mountain: a crooked spine parts sun from shade, and each side is broken into facets.
void DrawPeak(Canvas& canvas, const Peak& peak, const Range& range) {
    const Noise crag{peak.x, 22, 3}, rough{peak.x + 2, 9, 2};
    const Cobbles facets{peak.x, 7, 19};
    const int rows = range.haze_line - peak.y, reach = static_cast<int>(rows * peak.spread * 1.5);
    const Mask body = Mask::Where(peak.x - reach, peak.y - 8, 2 * reach, rows + 8, [&](int x, int y) {
        const double run = std::abs(x - peak.x) / peak.spread;
        return y - peak.y >= run * 1.25 - run * run / 330 + (crag(x) - 0.5) * std::min(run * 1.5, 20.0) &&
               run < 200;
    });
    canvas.Paint(body, [&](int x, int y) {
        const double drop = std::max(y - peak.y, 0), wobble = rough(x, y) - 0.5;
        const double spine = Zigzag(drop / 37 + Hash(peak.x, 0)) * std::min(drop * 0.3, 9.0) + drop * 0.12;
        const double across = x - peak.x - spine + wobble * 3;
        // Facets lean away from the spine on both sides, as the slopes do.
        const double lean = (across < 0 ? 0.62 : -0.62) * peak.spread;
        const double rib = facets.LumpAt(static_cast<int>(x + drop * lean + wobble * 3) + kLayerWidth, y);
        const int sunny = rib > 0.82 ? 1 : rib > 0.52 ? 2 : 3, shaded = rib > 0.9 ? 2 : rib > 0.55 ? 1 : 0;
        const int tone =
            across < 0 ? std::max(sunny, across > -4 ? 3 : 0) : std::min(shaded, across < 5 ? 0 : 3);
        const bool snowy = y < range.snow_line + (rib - 0.4) * 40 + wobble * 8;
        const double haze = (y - range.haze_line + 62) / 62.0;
        const double veil = std::floor(std::max(haze, 0.0) * 5 + 0.25 + Bayer(x, y) / 2) / 5;
        return Mix((snowy ? range.snow : range.rock)[tone], kHaze, veil);
    });
}

Canvas DrawRange(std::span<const Peak> peaks, const Range& range) {
    Canvas layer = Canvas::Tiling(kLayerWidth, kLayerHeight);
    for (const Peak& peak : peaks) DrawPeak(layer, peak, range);
    return layer;
}

// A row of round, hazy shapes right across a layer: the top of a sea of cloud.
void DrawCloudSea(Canvas& layer, int row, const Ramp& ramp) {
    Random random(row);
    const Noise swell{row, 90, 1, kLayerWidth};
    layer.Fill(Mask::Where(0, row, kLayerWidth, 76, [&](int x, int y) { return y > row + swell(x) * 28; }),
               ramp[0]);
    for (double x = kLayerWidth; x > 0; x -= random.Real(14, 30)) {
        const double radius = random.Real(10, 19);
        DrawClump(layer, {{x, row + swell(x) * 28}, radius * 1.7, radius}, ramp, {4.5, 4.5, 0.2, 0.6, 0.02});
    }
}

// Wooded foothills along the bottom of the mountains.
void DrawFoothills(Canvas& layer, int row, const Ramp& ramp) {
    const Noise crest{row, 110, 2, kLayerWidth};
    const auto top = [&](double x) { return row + (crest(x) - 0.5) * 34; };
    layer.Fill(Under(kLayerWidth, 200, top), ramp[0]);
    Random random(row);
    for (int tier = 0; tier < 4; ++tier)
        for (double x = 0; x < kLayerWidth; x += random.Real(3, 7 + tier * 3))
            DrawFir(layer, {x, top(x) + 3 + tier * 6}, random.Int(6, 10), ramp);
}

}  // namespace

Canvas FarRange() {
    constexpr Peak kPeaks[] = {{40, 44, 1.5},  {200, 34, 1.3}, {128, 56, 1.4}, {290, 58, 1.6},
                               {440, 46, 1.5}, {520, 60, 1.4}, {690, 30, 1.3}, {622, 54, 1.3},
                               {775, 52, 1.6}, {920, 50, 1.5}};
    const Range range{
        {0x7cabe3, 0x83b2e7, 0x90bdec, 0x99c5f0}, {0x92bcec, 0x9bc4ef, 0xadd2f4, 0xb8daf7}, 52, 150};
    Canvas layer = DrawRange(kPeaks, range);
    const Ramp vapour{kHaze, 0xbce1f7, 0xd0ebfb, 0xe2f3fd};
    for (const int row : {98, 116, 136}) DrawCloudSea(layer, row, vapour);

    return layer;
}

Canvas Mountains() {
    constexpr Peak kPeaks[] = {{356, 50, 1.1}, {290, 14, 1.0},  {222, 58, 1.15}, {420, 88, 1.4},
                               {150, 96, 1.5}, {318, 92, 1.2},  {800, 40, 1.15}, {868, 68, 1.2},
                               {728, 78, 1.3}, {590, 104, 1.7}, {985, 102, 1.6}};
    const Range range{
        {0x658ccb, 0x7199d4, 0x88abdb, 0x9dbbe2}, {0x9dbbea, 0xb1cdf2, 0xdfeefb, 0xfbfcf8}, 66, 165};
    Canvas layer = DrawRange(kPeaks, range);
    DrawFoothills(layer, 136, {0x7db9cf, 0x8cc6d2});
    return layer;
}

}  // namespace art::country
