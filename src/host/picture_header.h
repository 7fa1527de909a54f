#pragma once

#include <filesystem>
#include <optional>

#include "engine/geometry.h"

namespace orvik {

// The size in pixels that a PNG or JPEG file claims, read without decoding it. Nothing for any other file,
// or for a size that no texture could have.
std::optional<Size> ClaimedSize(const std::filesystem::path& path);

}  // namespace orvik
