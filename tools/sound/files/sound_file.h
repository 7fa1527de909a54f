#pragma once

#include <filesystem>
#include <string>

#include "synth/audio.h"

namespace orvik::sound {

// A file that was written, as a player will hear it.
struct SoundFile {
    std::string name;
    std::size_t bytes = 0;
    std::size_t intendedLength = 0;  // Samples, before encoding.
    Audio decoded;
};

// Writes a sound as WAV or MP3, as the path's extension says, and decodes what it wrote.
SoundFile WriteSoundFile(const std::filesystem::path& path, const Audio& audio);

}  // namespace orvik::sound
