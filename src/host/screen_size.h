#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace orvik {

// Reads a size in pixels such as "1136x640". Throws unless it is a landscape screen that the game can use.
Size ParseScreenSize(std::string_view text);

}  // namespace orvik
