#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "files/codecs.h"

namespace orvik::sound {
namespace {

// LAME's variable-bit-rate quality, from 0 (best) to 9. The effects are small enough for the best.
constexpr int kMonoQuality = 0;
constexpr int kStereoQuality = 5;

constexpr std::size_t kFrameSamples = 1152;

// Every MP3 decoder puts out this many samples before the first that was encoded.
constexpr int kDecoderDelay = 529;

// The room that LAME asks for beyond a byte and a quarter for each sample.
constexpr std::size_t kSpareBytes = 7200;

// The decoder is fed less than the smallest frame at a time, so that it never holds one back.
constexpr std::size_t kFeedSize = 64;

// Passes on a result of LAME's unless it is an error.
std::size_t Checked(int result) {
    if (result < 0) throw std::runtime_error("LAME failed with code " + std::to_string(result));
    return static_cast<std::size_t>(result);
}

}  // namespace

Bytes EncodeMp3(const Audio& audio) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), lame_close);
    lame_t lame = owner.get();
    lame_set_num_channels(lame, static_cast<int>(audio.size()));
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_q(lame, audio.size() == 1 ? kMonoQuality : kStereoQuality);
    Checked(lame_init_params(lame));

    const std::size_t length = audio.front().size();
    Bytes bytes(length + length / 4 + 2 * kSpareBytes);
    std::size_t size = Checked(lame_encode_buffer_ieee_float(lame, audio.front().data(), audio.back().data(),
                                                             static_cast<int>(length), bytes.data(),
                                                             static_cast<int>(bytes.size())));
    size += Checked(lame_encode_flush(lame, bytes.data() + size, static_cast<int>(kSpareBytes)));
    bytes.resize(size);

    // The first frame was left blank for the header, which only now can be written.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    return bytes;
}

Audio DecodeMp3(Bytes bytes) {
    const std::unique_ptr<hip_global_flags, decltype(&hip_decode_exit)> decoder(hip_decode_init(),
                                                                                hip_decode_exit);
    std::array<std::array<short, kFrameSamples>, 2> frame{};
    mp3data_struct format{};
    int delay = -1;
    int padding = -1;
    Audio audio;
    for (std::size_t at = 0; at < bytes.size(); at += kFeedSize) {
        const std::size_t count =
            Checked(hip_decode1_headersB(decoder.get(), &bytes[at], std::min(kFeedSize, bytes.size() - at),
                                         frame[0].data(), frame[1].data(), &format, &delay, &padding));
        audio.resize(static_cast<std::size_t>(format.stereo));
        for (std::size_t side = 0; side < audio.size(); ++side) {
            for (std::size_t i = 0; i < count; ++i) audio[side].push_back(frame[side][i] / kFullScale);
        }
    }
    if (delay < 0 || padding < kDecoderDelay || audio.empty() ||
        std::ssize(audio.front()) <= delay + padding) {
        throw std::runtime_error("an MP3 file has no gapless header, or no sound");
    }
    for (Samples& channel : audio) {
        channel = Samples(channel.begin() + delay + kDecoderDelay, channel.end() - (padding - kDecoderDelay));
    }
    return audio;
}

}  // namespace orvik::sound
