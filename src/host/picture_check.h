#pragma once

#include <filesystem>
#include <functional>

namespace orvik {

// Whether a file from outside the game is a sound PNG or JPEG of up to 4096 pixels a side. A small file can
// keep a decoder busy for minutes, so `give_up` is asked all along; once it holds, the answer is no.
bool IsFitToShow(const std::filesystem::path& path, const std::function<bool()>& give_up);

}  // namespace orvik
