#pragma once

#include <string_view>

#include "kit/canvas.h"

namespace art {

inline constexpr int kRowWidth = 853, kRowHeight = 64;

// A row of the world select: a view of the world, kRowWidth by kRowHeight and opaque, framed and
// lettered with its number and its name. The name has at most 14 capitals and takes its colours from
// the four tones of `letters`. Columns 186 to 666 are always on screen; the title covers about 320
// to 530 and the back arrow 186 to 225, so landmarks belong around columns 265 and 600.
Canvas WorldRow(const Canvas& view, int number, std::string_view name, const Ramp& letters);

}  // namespace art
