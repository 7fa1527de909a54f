#pragma once

#include "kit/canvas.h"

namespace art {

// As many colours as an indexed PNG holds.
inline constexpr std::size_t kIndexedColors = 256;

// Gives up the colours that are least missed, each for its nearest neighbour, until at most `most` are left.
void LimitColors(Canvas& canvas, std::size_t most);

}  // namespace art
