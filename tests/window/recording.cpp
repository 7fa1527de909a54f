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

}  // namespace

// The mixer starts a sound only at the start of a buffer, and adds it to the rest unchanged. So there it
// correlates with the recording, and makes up its share of it at full strength.
bool IsInRecording(const std::filesystem::path& sound, const std::filesystem::path& recording) {
    const std::string bytes = ReadFile(recording);
    const Samples wanted = Beginning(sound), heard = ToSamples(bytes.data(), bytes.size());
    const auto product = [&wanted](const Sint16* a, const Sint16* b) {
        return static_cast<double>(std::inner_product(a, a + wanted.size(), b, std::int64_t{}));
    };
    const double energy = product(wanted.data(), wanted.data());
    for (std::size_t start = 0; start + wanted.size() <= heard.size(); start += 2 * Mixer::kBufferFrames) {
        const Sint16* here = &heard[start];
        const double shared = product(here, wanted.data());
        if (std::abs(shared / energy - 1) < 0.2 && shared > 0.5 * std::sqrt(energy * product(here, here)))
            return true;
    }
    return false;
}

}  // namespace orvik
