/*
 * Turns whole coordinates and a seed into repeatable values by mixing bits, with no stored state.
 * Noise takes such values at the four lattice corners around a point, eases between them and adds
 * up the octaves.
 */
#include "kit/noise.h"

#include <algorithm>
#include <cmath>

namespace art {

double Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, so negative coordinates work too. The seed is raised
    // by 1 so that seed 0 still contributes.
    uint32_t h = static_cast<uint32_t>(x) * 0x9e3779b1u ^ static_cast<uint32_t>(y) * 0x85ebca77u ^
                 static_cast<uint32_t>(seed + 1) * 0xc2b2ae3du;
    h = (h ^ h >> 16) * 0x7feb352du;
    h = (h ^ h >> 15) * 0x846ca68bu;
    return (h ^ h >> 16) / 4294967296.0;
}

double Noise::operator()(double x, double y) const {
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    double sum = 0, total = 0, weight = 1, size = cell;
    for (int octave = 0; octave < octaves; ++octave, weight /= 2, size /= 2) {
        // Fits a whole number of cells into the period so the ends join: period 100 with cell 32
        // gives 3 columns of 33.3 pixels.
        const int columns = period > 0 ? std::max(1, static_cast<int>(std::lround(period / size))) : 0;
        const double u = columns > 0 ? x * columns / period : x / size, v = y / size;
        const int column = static_cast<int>(std::floor(u)), row = static_cast<int>(std::floor(v));
        const auto corner = [&](int i, int j) {
            return Hash(columns > 0 ? (i % columns + columns) % columns : i, j, seed * 31 + octave);
        };
        const auto along = [&](int j) {
            return std::lerp(corner(column, j), corner(column + 1, j), ease(u - column));
        };
        sum += weight * std::lerp(along(row), along(row + 1), ease(v - row));
        total += weight;
    }
    // Dividing by the summed weights, 1.5 for two octaves, keeps the result within 0 to 1.
    return sum / total;
}

}  // namespace art
