/*
 * Builds patterns as functions from a place in the design to a colour. Each print keeps copies of
 * its dyes and sizes and works out a place without regard to those asked for before, so pixels can
 * come in any order. Scattered patterns look up the nearest seeds, while striped and shaded ones
 * turn the place into a share and let Pick or Woven choose the dye.
 */
#include "sneakers/prints.h"

#include <cmath>

#include "kit/noise.h"

namespace art::sneakers {
namespace {

int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

// One of the seeds that are strewn over the plane, one to a square, as seen from some place.
struct Seed {
    Point offset;
    double distance = 1e9;
    double luck = 0;
};

// The nearest seed and the next nearest.
std::pair<Seed, Seed> NearestSeeds(Point place, double spacing, double disorder = 0.8) {
    Seed nearest, next;
    // Seeds can stray from their squares, so the squares all round are searched as well.
    for (int row = Floor(place.y / spacing) - 1; row <= Floor(place.y / spacing) + 1; ++row) {
        for (int column = Floor(place.x / spacing) - 1; column <= Floor(place.x / spacing) + 1; ++column) {
            const Point spot{column + (row & 1) * 0.5 + Hash(column, row, 1) * disorder,
                             row + Hash(column, row, 2) * disorder};
            const Point offset = place - Point{Floor(spot.x * spacing) + 0.5, Floor(spot.y * spacing) + 0.5};
            Seed seed{offset, offset.Length(), Hash(column, row, 3)};
            // The swap hands the former nearest on to the next line. Distances 5, 3 and 4 end with
            // 3 as the nearest and 4 as the next.
            if (seed.distance < nearest.distance) std::swap(seed, nearest);
            if (seed.distance < next.distance) next = seed;
        }
    }
    return {nearest, next};
}

Color Pick(const Dyes& dyes, double share) {
    const int count = static_cast<int>(dyes.size());
    // `dyes` must not be empty. Shares outside 0 to 1 take the first or the last dye, which is how
    // a fade carries on past its ends.
    return dyes[std::clamp(Floor(share * count), 0, count - 1)];
}

Color Woven(const Dyes& dyes, double share, Point place) {
    // The nudge is at most a quarter of one dye's band, so dyes mix near a border and the middle
    // of a band stays plain.
    return Pick(dyes, share + (Bayer(Floor(place.x), Floor(place.y)) - 0.5) * 0.5 / dyes.size());
}

double Along(Point place, Point step) {
    // This is 0 at the origin and 1 at `step`, which must not be zero.
    return (place.x * step.x + place.y * step.y) / (step.x * step.x + step.y * step.y);
}

double Fraction(double value) {
    return value - std::floor(value);
}

}  // namespace

Print Speckles(Color ground, const Dyes& inks, double size, double spacing) {
    return [=](Point place) {
        const Seed seed = NearestSeeds(place, spacing).first;
        const Point chip = seed.offset.Rotated(seed.luck * 900);
        // Multiplying by 17 and keeping the fraction loosens a chip's size from its dye, though
        // both come from the same luck.
        const double radius = size * (0.3 + 0.5 * Fraction(seed.luck * 17));
        return std::abs(chip.x) * 0.7 + std::abs(chip.y) < radius ? Pick(inks, seed.luck) : ground;
    };
}

Print Sprinkles(Color ground, const Dyes& inks) {
    return [=](Point place) {
        const Seed seed = NearestSeeds(place, 9, 0.5).first;
        const Point stick = seed.offset.Rotated(45 * Floor(seed.luck * 64)) - Point{0, 0.3};
        return std::abs(stick.x) < 2.6 && std::abs(stick.y) < 0.9 ? Pick(inks, seed.luck) : ground;
    };
}

Print Stripes(const Dyes& dyes, Point step) {
    // With three dyes, a place 4.5 steps along gives 1.5, the fraction 0.5 and so the second dye.
    return [=](Point place) { return Pick(dyes, Fraction(Along(place, step) / dyes.size())); };
}

Print Fade(const Dyes& dyes, Point from, Point to) {
    return [=](Point place) { return Woven(dyes, Along(place - from, to - from), place); };
}

Print Clouds(const Dyes& dyes, double size) {
    return [=](Point place) {
        const Noise swirl{.seed = 4, .cell = size, .octaves = 2};
        return Woven(dyes, swirl(place.x + 100 - place.y * 0.6, place.y * 1.5 + 100) * 1.8 - 0.4, place);
    };
}

Print Heat(const Dyes& dyes, Point hottest, double reach) {
    return [=](Point place) {
        const Point span = place - hottest;
        const double wobble = Noise{.seed = 9, .cell = 14}(place.x + 100, place.y + 100) - 0.5;
        return Woven(dyes, std::hypot(span.x * 0.62, span.y) / reach + wobble * 0.22, place);
    };
}

Print Checks(Color first, Color second, double size) {
    return [=](Point place) {
        return (Floor((place.x - place.y * 0.5) / size) + Floor(place.y / size)) & 1 ? first : second;
    };
}

Print Plaid(Color ground, Color band, Color thread) {
    return [=](Point place) {
        // 120 is a multiple of 12, so it keeps places down to -120 from going negative without
        // shifting the pattern.
        const int x = Floor(place.x + 120) % 12, y = Floor(place.y + 120) % 12;
        return x == 8 || y == 8 ? thread : Mix(ground, band, ((x < 5) + (y < 5)) / 2.0);
    };
}

Print Contours(Color ground, Color line) {
    return [=](Point place) {
        const auto level = [&](double dx, double dy) {
            return Floor(Noise{.seed = 3, .cell = 24}(place.x + 100 + dx, place.y + 100 + dy) * 7);
        };
        return level(0, 0) != level(1, 0) || level(0, 0) != level(0, 1) ? line : ground;
    };
}

Print Tabby(Color fur, Color stripe) {
    return [=](Point place) {
        const double bend = Noise{.seed = 5, .cell = 11}(place.x + 100, place.y + 100);
        const double thickness = Noise{.seed = 6, .cell = 9}(place.x + 100, place.y * 0.7 + 100);
        const double across = Fraction((place.x - place.y * 0.45 + bend * 7) / 11);
        // Where the thickness noise is below about 0.1 the limit is negative, so the stripe breaks
        // off.
        return std::abs(across - 0.5) < thickness * 0.42 - 0.04 ? stripe : fur;
    };
}

Print Daisies(Color ground, Color petal, Color heart) {
    return [=](Point place) {
        const Seed seed = NearestSeeds(place, 18, 0.3).first;
        if (seed.distance < 2) return heart;
        // The absolute value turns three lobes into six petals, with an edge 2.8 from the seed
        // between them and 6.6 at their tips.
        const double lobe = std::abs(std::cos(3 * std::atan2(seed.offset.y, seed.offset.x)));
        return seed.distance < 2.8 + 3.8 * lobe ? petal : ground;
    };
}

Print Shards(const Dyes& plates, Color vein, Color core, double vein_width) {
    return [=](Point place) {
        const auto [nearest, next] = NearestSeeds(place, 15);
        // The difference is zero halfway between two seeds and grows into each plate, so the core
        // has to be tested before the vein.
        const double gap = (next.distance - nearest.distance) / vein_width;
        return gap < 0.45 ? core : gap < 1 ? vein : Pick(plates, nearest.luck);
    };
}

}  // namespace art::sneakers
