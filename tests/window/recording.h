#pragma once

#include <filesystem>

namespace orvik {

// Whether the beginning of a sound file can be heard in what SDL's disk audio driver has recorded of the
// game, whatever else played at the time.
bool IsInRecording(const std::filesystem::path& sound, const std::filesystem::path& recording);

}  // namespace orvik
