/*
 * Splits the text at its first "x" and checks both numbers against fixed limits.
 */
#include "host/screen_size.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace orvik {

Size ParseScreenSize(std::string_view text) {
    constexpr int kSmallest = 120, kLargest = 8192, kWidestRatio = 4;
    // Gives 0, which the limits refuse, unless the digits are used up to the end: "640px" fails,
    // as does a number too large for an int.
    const auto number = [](std::string_view digits) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        return std::from_chars(digits.data(), end, value).ptr == end ? value : 0;
    };
    const std::size_t cross = text.find('x');
    const int width = number(text.substr(0, cross));
    const int height = cross == std::string_view::npos ? 0 : number(text.substr(cross + 1));
    // The earlier checks bound the height, so the product cannot overflow.
    if (height < kSmallest || height > width || width > kLargest || width > kWidestRatio * height)
        throw std::invalid_argument(
            "\"" + std::string(text) +
            "\" is no screen size: give a landscape size in pixels, such as 1136x640");
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace orvik
