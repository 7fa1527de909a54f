#pragma once

#include <string_view>

#include "kit/canvas.h"

namespace art {

// The side of one character's cell. Its last column is the space between letters, its last row is
// for descenders.
inline constexpr int kLetterSize = 8;

// One line of text in the game's own face, by its upper left corner. Anything but printable ASCII
// leaves a gap.
Mask Lettering(std::string_view text, int left, int top, int scale = 1);

// A one or a zero of the machine, 3 by 5 pixels or 5 by 7.
Canvas Bit(bool one, bool large, Color color);

// The face as the game loads it: 16 by 6 white cells, from the space onward.
Canvas FontSheet();

}  // namespace art
