/*
 * Reduces a canvas to a limited set of colours. It counts the pixels of each distinct colour,
 * merges the cheapest one into its nearest neighbour until few enough are left, then repaints
 * every pixel with the closest survivor. Survivors are colours of the picture itself, never
 * averages.
 */
#include "kit/palette.h"

#include <limits>

namespace art {
namespace {

struct Swatch {
    Color color;
    long pixels = 0;
};

long Distance(Color a, Color b) {
    const long red = a.r - b.r, green = a.g - b.g, blue = a.b - b.b, alpha = a.a - b.a;
    return red * red + green * green + blue * blue + alpha * alpha;
}

std::vector<Swatch> Swatches(const Canvas& canvas) {
    std::vector<Swatch> swatches;
    canvas.Whole().Each([&](int x, int y) {
        const auto known = std::ranges::find(swatches, canvas.Get(x, y), &Swatch::color);
        // Returning here keeps the first sighting, already counted as 1, from reaching the
        // increment.
        if (known == swatches.end()) return swatches.push_back({canvas.Get(x, y), 1});
        ++known->pixels;
    });
    return swatches;
}

void DropLeastMissed(std::vector<Swatch>& swatches) {
    long least = std::numeric_limits<long>::max();
    auto dropped = swatches.begin(), heir = dropped;
    for (auto from = swatches.begin(); from != swatches.end(); ++from) {
        for (auto to = swatches.begin(); to != swatches.end(); ++to) {
            // Distance is weighed by use: 10 pixels at distance 9 cost 90 and go before 2 pixels
            // at distance 100, which cost 200.
            const long loss = from->pixels * Distance(from->color, to->color);
            if (from != to && loss < least) least = loss, dropped = from, heir = to;
        }
    }
    // The heir must take over the count before the erase, which shifts the elements and
    // invalidates iterators.
    heir->pixels += dropped->pixels;
    swatches.erase(dropped);
}

}  // namespace

void LimitColors(Canvas& canvas, std::size_t most) {
    // `most` must be at least 1, since the search for the closest swatch needs one to choose.
    std::vector<Swatch> swatches = Swatches(canvas);
    while (swatches.size() > most) DropLeastMissed(swatches);
    canvas.Whole().Each([&](int x, int y) {
        const auto distance = [color = canvas.Get(x, y)](const Swatch& swatch) {
            return Distance(color, swatch.color);
        };
        canvas.Set(x, y, std::ranges::min(swatches, {}, distance).color);
    });
}

}  // namespace art
