/*
 * Paints the desert sky: a dithered, streaked gradient with stars and clouds, plus the sun, cloud
 * and flock painters that other scenes share. Clouds take their random seed from their centre, so
 * one keeps its shape until it is moved.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "world2/desert.h"

namespace art::desert {

void DrawSun(Canvas& canvas, Point centre, double radius) {
    const Ramp disc{0xfff0c2, 0xffe8ac, 0xfede98, 0xfcd284};
    // The halos overlap, so the glow is three coats deep next to the disc and one coat deep at its
    // outer edge.
    for (const double halo : {1.07, 1.2, 1.42})
        canvas.Fill(Disc(centre, radius * halo), Color(0xffb050).WithAlpha(0.17));
    // The hot air near the ground shifts its rows sideways.
    const Mask round = Disc(centre, radius);
    // The shift grows from nothing at the centre row to at most 3 columns at the bottom, which is
    // why the mask is 3 columns wider on each side.
    const Mask shimmering =
        Mask::Where(round.Left() - 3, round.Top(), round.Width() + 6, round.Height(), [&](int x, int y) {
            const double low = std::max(0.0, (y - centre.y) / radius);
            return round.Has(x + static_cast<int>(std::lround(std::sin(y * 1.1) * low * 3)), y);
        });
    canvas.Paint(shimmering, [&](int, int y) {
        // Odd and even rows are pushed 0.06 apart in either direction, which interlaces the edges
        // of the colour bands.
        return disc.At((y - centre.y + radius * 0.8) / (radius * 1.5) + (y % 2 - 0.5) * 0.12);
    });
}

void DrawCloud(Canvas& canvas, Point centre, double length, int body) {
    Random random(static_cast<int>(centre.x + centre.y * 7));
    const double thickness = 1.5 + length / 26;
    Mask cloud = Ellipse(centre, length / 2, 1.6);
    // Puffs follow at steps of 6 to 14 pixels and shrink toward the ends, where the factor falls
    // from 1 to 0.28.
    for (double along = -0.36; along < 0.36; along += random.Real(6, 14) / length) {
        const double rise = thickness * (1 - 2 * std::abs(along)) * random.Real(0.5, 1.2);
        cloud = cloud | Ellipse(centre + Point{along * length, -rise * 0.7}, 6 + rise * 2, rise);
    }
    // Two thin wisps hang below, reaching a quarter and a seventh of the length to either side.
    for (const int drop : {3, 6}) {
        const double along = random.Real(-0.3, 0.3) * length;
        cloud = cloud | Ellipse(centre + Point{along, drop + 0.0}, length / (1 + drop), 1.5);
    }
    const Noise folds{static_cast<int>(centre.x), 14, 2};
    canvas.Paint(cloud, [&](int x, int y) {
        const int lit_depth = static_cast<int>(folds(x, y * 4) * thickness * 1.3);
        // Light comes from below: the bottom row is brightest and the tones darken upward. They
        // run from body to body + 4, so a body of 5 reaches kSky[9].
        if (!cloud.Has(x, y + 1)) return kSky[body + 4];
        if (!cloud.Has(x, y + 1 + lit_depth / 2)) return kSky[body + 3];
        return kSky[cloud.Has(x, y + 2 + lit_depth) ? body : body + 2];
    });
}

void DrawFlock(Canvas& canvas, int x, int y) {
    const Legend legend{{'#', kSky[4]}};
    const Canvas gliding = Grid({"##...##", "..#.#..", "...#..."}, legend);
    const Canvas beating = Grid({".......", ".##.##.", "#..#..#"}, legend);
    // Birds are 9 columns apart and climb by 0, 3, 7, 12 and 18 rows, so the line bends upward.
    for (int bird = 0; bird < 5; ++bird)
        canvas.Draw(bird % 2 ? beating : gliding, x + 9 * bird, y - bird * (bird + 5) / 2);
}

Canvas Sky() {
    constexpr int kWidth = 400;
    const Noise streaks{40, 100, 3, kWidth};
    Canvas view = BlankView(kWidth);
    view.Paint(view.Whole(), [&](int x, int y) {
        // The streak noise moves the gradient by up to 8 rows either way. At row 108 with noise at
        // 0.5 the height is 0.5, which gives a tone of about 0.38.
        const double height = (y - 8 + 16 * (streaks(x, y * 16) - 0.5)) / 200;
        return kSky.Dithered(std::min(0.9 * std::pow(std::max(height, 0.0), 1.25), 0.875), x, y, 0.45);
    });
    Random random(41);
    // Stars fade toward the horizon, from a mix of 0.55 at row 2 to about 0.1 near row 62.
    for (int star = 0; star < 46; ++star) {
        const int x = random.Int(0, kWidth), y = random.Int(2, 62);
        view.Set(x, y, Mix(view.Get(x, y), kSand[3], (74 - y) / 130.0));
    }
    // Rows 64 to 96 stay clear for the moon, which passes in front.
    DrawCloud(view, {270, 55}, 150, 0);
    DrawCloud(view, {96, 108}, 170, 2);
    DrawCloud(view, {286, 116}, 100, 2);
    DrawCloud(view, {10, 136}, 90, 3);
    DrawCloud(view, {160, 150}, 70, 4);
    return view;
}

}  // namespace art::desert
