#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "world4/wood.h"

namespace art::wood {
namespace {

// Ribbons of mist around a row, in three strengths with woven edges and clear air between them.
Canvas Ribbons(int row, int reach, Color tint) {
    const Noise body{row, 150, 3, kLayerWidth}, curl{row + 1, 60, 1, kLayerWidth};
    Canvas view = BlankView();
    view.Paint(Box(0, row - reach, kLayerWidth, 2 * reach), [&](int x, int y) {
        const double edge = static_cast<double>(y - row) / reach;
        const double density = (body(x, (y + curl(x) * 9) * 8) - 0.44 - edge * edge * 0.5) * 12;
        return tint.WithAlpha(std::clamp(std::floor(density + Bayer(x, y) * 0.6), 0.0, 3.0) * 0.2);
    });
    return view;
}

}  // namespace

Canvas FarMist() {
    return Ribbons(214, 20, 0x9ab4e0);
}

// Small and green, so that nobody takes them for coins.
Canvas Fireflies() {
    constexpr Color kLight{0xb4ffa8};
    Canvas view = BlankView();
    Random random(8);
    for (int swarm = 0; swarm < 13; ++swarm) {
        const Point heart{swarm * 79.0, random.Real(150, 290)};
        for (int fly = random.Int(2, 6); fly > 0; --fly) {
            const Point at{std::floor(heart.x + random.Real(-34, 34)) + 0.5,
                           std::floor(heart.y + random.Real(-26, 26)) + 0.5};
            if (fly % 2 == 1) view.Fill(Disc(at, 3.6), kLight.WithAlpha(0.25));
            view.Fill(Disc(at, 1.1), kLight.WithAlpha(fly % 2 == 1 ? 1 : 0.4));
            view.Fill(Disc(at, 0.5), 0xf4ffd8);
        }
    }
    return view;
}

Canvas LowMist() {
    return Ribbons(304, 24, 0x6fb8b8);
}

}  // namespace art::wood
