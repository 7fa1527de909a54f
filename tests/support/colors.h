#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace orvik {

// The largest difference in red, green or blue between two pixels, from 0 to 255.
inline int ColorDistance(std::uint32_t a, std::uint32_t b) {
    int distance = 0;
    for (const int shift : {0, 8, 16})
        distance = std::max(distance, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
    return distance;
}

}  // namespace orvik
