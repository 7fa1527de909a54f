#include "window/recording.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <numeric>

#include "host/mixer.h"
#include "support/process.h"
#include "support/recorders.h"

namespace orvik {
namespace {

using Samples = std::vector<Sint16>;  // left and right in turn

Samples ToSamples(const void* bytes, std::size_t count) {
    Samples samples(count / sizeof(Sint16));
    if (!samples.empty()) std::memcpy(samples.data(), bytes, samples.size() * sizeof(Sint16));
    return samples;
}

// The first half second of a file, as the game's mixer would play it.
Samples Beginning(const std::filesystem::path& file) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    RecordedConsole console(true);
    const Mixer sets_the_format({}, console);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()),
                                                                     Mix_FreeChunk);
    if (!chunk) throw std::runtime_error(Mix_GetError());
    return ToSamples(chunk->abuf, std::min<std::size_t>(chunk->alen, Mixer::kSampleRate * sizeof(Sint16)));
}

// As much of the beginning of a sound as holds nearly all of its energy. Whatever else plays meanwhile
// adds to the recording over the whole length, so a fading tail only blurs the likeness.
Samples Opening(Samples samples) {
    constexpr double kShare = 0.95;
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    double sum = 0;
    std::size_t end = 0;
    while (end < samples.size() && sum < kShare * energy) {
        sum += static_cast<double>(samples[end]) * samples[end] +
               static_cast<double>(samples[end + 1]) * samples[end + 1];
        end += 2;
    }
    samples.resize(end);
    return samples;
}

}  // namespace

// The mixer starts a sound only at the start of a buffer, and adds it to the rest unchanged. So there it
// makes up its share of the recording at full strength; by chance, no stretch of any piece of music comes
// to even a quarter of a jump's share. It must also correlate with the recording, so that a chance share
// of something far louder is no match; over the loudest music a jump's opening still correlates by more
// than one half.
bool IsInRecording(const std::filesystem::path& sound, const std::filesystem::path& recording) {
    const std::string bytes = ReadFile(recording);
    const Samples wanted = Opening(Beginning(sound)), heard = ToSamples(bytes.data(), bytes.size());
    const auto product = [&wanted](const Sint16* a, const Sint16* b) {
        return static_cast<double>(std::inner_product(a, a + wanted.size(), b, std::int64_t{}));
    };
    const double energy = product(wanted.data(), wanted.data());
    for (std::size_t start = 0; start + wanted.size() <= heard.size(); start += 2 * Mixer::kBufferFrames) {
        const Sint16* here = &heard[start];
        const double shared = product(here, wanted.data());
        if (std::abs(shared / energy - 1) < 0.2 && shared > 0.4 * std::sqrt(energy * product(here, here)))
            return true;
    }
    return false;
}

}  // namespace orvik
