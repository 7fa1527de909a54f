#pragma once

#include <filesystem>

#include "kit/canvas.h"

namespace art {

// Writes a PNG, indexed when the picture has at most 256 colours. Throws when it cannot.
void WritePng(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace art
