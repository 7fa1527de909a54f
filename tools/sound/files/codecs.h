#pragma once

#include <vector>

#include "synth/audio.h"

// The two file formats. Every function throws when it cannot do its work.
namespace orvik::sound {

using Bytes = std::vector<unsigned char>;

// The 16-bit value that stands for full scale.
constexpr float kFullScale = 32767;

// A mono sound as 16-bit PCM in a WAV file, and such a file read back.
Bytes EncodeWav(const Audio& audio);
Audio DecodeWav(const Bytes& bytes);

// An MP3 file whose header says how much the encoder added at each end.
Bytes EncodeMp3(const Audio& audio);

// Decodes an MP3 file and trims it as its header says, as the game's player does.
Audio DecodeMp3(Bytes bytes);

}  // namespace orvik::sound
