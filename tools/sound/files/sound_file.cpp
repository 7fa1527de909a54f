/*
 * Encodes a sound, writes it and decodes the same bytes from memory, so the result carries
 * whatever the codec changed.
 */
#include "files/sound_file.h"

#include <fstream>
#include <stdexcept>

#include "files/codecs.h"

namespace orvik::sound {

SoundFile WriteSoundFile(const std::filesystem::path& path, const Audio& audio) {
    const bool isMp3 = path.extension() == ".mp3";
    const Bytes bytes = isMp3 ? EncodeMp3(audio) : EncodeWav(audio);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes what is still buffered, so the check catches late write errors as well as a
    // failed open.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    return {path.filename().string(), bytes.size(), audio.front().size(),
            isMp3 ? DecodeMp3(bytes) : DecodeWav(bytes)};
}

}  // namespace orvik::sound
