#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/clumps.h"
#include "world3/country.h"

namespace art::country {
namespace {

// The row of the sky that is at the top of the stage.
constexpr int kSkyTop = 352;

// A heap of cloud: the middle of its base, and how far it spreads and rises from there.
struct Cumulus {
    Point base;
    double spread, rise;
};

// Piles up billows from the summit down, each row wider and a little more in shade.
void DrawCumulus(Canvas& canvas, const Cumulus& cloud, double billow, const Ramp& ramp) {
    Random random(static_cast<int>(cloud.base.x));
    const double dab = 1.8 + billow / 12, lean = random.Real(-0.3, 0.3) * cloud.spread;
    for (double up = cloud.rise - billow; up > -billow / 2; up -= billow * 0.6) {
        const double down = 1 - up / (cloud.rise - billow),
                     reach = cloud.spread * (0.12 + 0.88 * down) * random.Real(0.75, 1.1);
        for (double dx = reach; dx >= -reach; dx -= billow * random.Real(0.9, 1.6)) {
            const double radius = billow * random.Real(0.65, 1.15) * (1 - 0.4 * std::abs(dx) / cloud.spread);
            const Point centre =
                cloud.base + Point{dx + lean * (1 - down), random.Real(-0.3, 0.3) * billow - up};
            DrawClump(canvas, {centre, radius * 1.2, radius * 0.9}, ramp,
                      {dab, dab, 0.72 - 0.2 * down - 0.24 * dx / (reach + billow), 0.36, 0.01});
        }
    }
}

}  // namespace

Canvas Sky() {
    const Ramp blue{0x2f74d0, 0x3682da, 0x3f92e3, 0x4ba3ea, 0x5ab4f0, 0x6ec2f4, 0x86cff7, 0xa0dbfa, 0xb8e6fc};
    const Ramp bank{0x92c8f0, 0xa3d0f4, 0xb9ddf8, 0xd2ebfc, 0xe9f6fd};
    constexpr Cumulus kBanks[] = {{{90, 190}, 130, 104},
                                  {{330, 195}, 110, 66},
                                  {{640, 195}, 90, 90},
                                  {{550, 190}, 120, 130},
                                  {{850, 195}, 120, 80}};
    Canvas sky = Canvas::Tiling(kLayerWidth, 1024);
    const Noise drift{3, 150, 3, kLayerWidth};
    sky.Paint(sky.Whole(), [&](int x, int y) {
        const double row = y - kSkyTop;
        const double streak = row > -20 && row < 200 ? (drift(x, y * 14) - 0.5) * 26 : 0;
        return blue.Dithered((row + streak + 10) / 190, x, y, 0.35);
    });
    for (Cumulus cloud : kBanks) {
        cloud.base.y += kSkyTop;
        DrawCumulus(sky, cloud, 19, bank);
    }
    return sky;
}

Canvas Clouds() {
    const Ramp vapour{0x9cc6f0, 0xb7d9f7, 0xd6ecfd, 0xeff9ff, 0xffffff};
    // They sail just under the score, and are too round and soft to be taken for ledges.
    constexpr Cumulus kClouds[] = {{{130, 160}, 38, 24}, {{205, 156}, 13, 13}, {{452, 155}, 22, 17},
                                   {{700, 161}, 46, 26}, {{628, 153}, 11, 12}, {{925, 154}, 16, 14}};
    Canvas layer = Canvas::Tiling(kLayerWidth, kLayerHeight);
    for (const Cumulus& cloud : kClouds) {
        layer.Fill(Ellipse(cloud.base + Point{5, 2}, cloud.spread + 10, 4), vapour[0]);
        DrawCumulus(layer, cloud, 4 + cloud.rise / 6, vapour);
    }
    return layer;
}

}  // namespace art::country
