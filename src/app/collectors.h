#pragma once

#include <array>
#include <string_view>

namespace orvik {

// The sneaker collectors whom the game recommends.
inline constexpr std::array<std::string_view, 3> kCollectors{"@Fennrick", "@Gorvatch", "@Hollimar"};

}  // namespace orvik
