/*
 * Divides a surface into lumps around one jittered point per cell. A pixel takes the number of the
 * nearest point, and relief comes from comparing the numbers of neighbouring pixels.
 */
#include "scenery/cobbles.h"

#include <limits>

#include "kit/noise.h"

namespace art {

double Cobbles::LumpAt(int x, int y) const {
    double nearest = std::numeric_limits<double>::max(), lump = 0;
    for (int row = y / height - 1; row <= y / height + 1; ++row) {
        for (int column = x / width - 1; column <= x / width + 1; ++column) {
            // Distances are measured in cells, so lumps stretch with `width` and `height`.
            const double dx = column + Hash(column, row, seed) - (x + 0.5) / width;
            const double dy = row + Hash(column, row, seed + 1) - (y + 0.5) / height;
            if (const double distance = dx * dx + dy * dy; distance < nearest)
                nearest = distance, lump = Hash(column, row, seed + 2);
        }
    }
    return lump;
}

int Cobbles::ReliefAt(int x, int y) const {
    const double lump = LumpAt(x, y);
    // Cracks are tested first, so they win over lit edges.
    if (LumpAt(x, y + 1) != lump || LumpAt(x + 1, y) != lump) return -1;
    return LumpAt(x, y - 1) != lump || LumpAt(x - 1, y - 1) != lump ? 1 : 0;
}

}  // namespace art
