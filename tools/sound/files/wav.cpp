/*
 * Turns one channel of samples into a 16-bit PCM WAV file and back. EncodeWav writes a 44-byte
 * header and then two bytes a sample through PutNumber. DecodeWav skips that header unread, so it
 * suits only files with this same layout. Both scale by kFullScale, which must stay common to them
 * for levels to survive.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "files/codecs.h"

namespace orvik::sound {
namespace {

constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kChunkHeadSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::size_t kPcmFormat = 1;
constexpr std::size_t kBytesPerSample = 2;

void PutText(Bytes& bytes, std::string_view text) {
    for (char letter : text) bytes.push_back(static_cast<unsigned char>(letter));
}

// Appends the low `size` bytes of a number, the lowest first.
void PutNumber(Bytes& bytes, std::size_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

Bytes EncodeWav(const Audio& audio) {
    if (audio.size() != 1) throw std::runtime_error("only a mono sound can be a WAV file");
    const std::size_t dataSize = audio.front().size() * kBytesPerSample;
    Bytes bytes;
    PutText(bytes, "RIFF");
    // The size field leaves out itself and the tag before it: 100 samples give 200 bytes of data,
    // 236 here and 244 in the file.
    PutNumber(bytes, kHeaderSize - kChunkHeadSize + dataSize, 4);
    PutText(bytes, "WAVEfmt ");
    PutNumber(bytes, kFormatSize, 4);
    PutNumber(bytes, kPcmFormat, 2);
    PutNumber(bytes, audio.size(), 2);
    PutNumber(bytes, kSampleRate, 4);
    PutNumber(bytes, kSampleRate * kBytesPerSample, 4);
    PutNumber(bytes, kBytesPerSample, 2);
    PutNumber(bytes, 8 * kBytesPerSample, 2);
    PutText(bytes, "data");
    PutNumber(bytes, dataSize, 4);
    for (float sample : audio.front()) {
        // Unclamped, a peak beyond full scale could wrap round to the other sign when cut to 16
        // bits.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale);
        PutNumber(bytes, static_cast<std::uint16_t>(value), kBytesPerSample);
    }
    return bytes;
}

Audio DecodeWav(const Bytes& bytes) {
    if (bytes.size() <= kHeaderSize) throw std::runtime_error("a WAV file holds no sound");
    Samples samples;
    for (std::size_t i = kHeaderSize; i + 1 < bytes.size(); i += kBytesPerSample) {
        // The cast restores the sign: bytes FE FF make 65534, which becomes -2.
        samples.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8) / kFullScale);
    }
    return {samples};
}

}  // namespace orvik::sound
