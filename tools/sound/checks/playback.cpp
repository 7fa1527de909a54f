#include "checks/playback.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace orvik::sound {

Samples Play(const std::vector<Cue>& cues) {
    std::map<const Samples*, std::vector<std::size_t>> ends;  // Where each effect's voices stop.
    Samples mix;
    for (const Cue& cue : cues) {
        const std::size_t start = (SampleCount(cue.at) + kMixerBuffer - 1) / kMixerBuffer * kMixerBuffer;
        std::vector<std::size_t>& voices = ends[cue.effect];
        // A second voice from the start of the same buffer would only make the first one louder.
        const bool started = std::ranges::any_of(
            voices, [start, &cue](std::size_t end) { return end - cue.effect->size() == start; });
        std::erase_if(voices, [start](std::size_t end) { return end <= start; });
        if (started || std::ssize(voices) >= kVoicesPerEffect) continue;
        voices.push_back(start + cue.effect->size());
        MixInto(mix, *cue.effect, start);
    }
    return mix;
}

double Backing::PeakWith(const Samples& effects, double known) const {
    const std::size_t length = music_.front().size();
    double peak = known;
    const auto tryAt = [&](std::size_t start, std::size_t i) {
        for (const Samples& side : music_) {
            peak = std::max(peak, static_cast<double>(std::abs(side[(start + i) % length] + effects[i])));
        }
    };
    // No sample of the effects can make a louder sum than its own size and the music's peak. So the
    // loudest of them are tried first, and only those that could still beat what was found.
    const auto loudest = std::ranges::max_element(effects, {}, [](float sample) { return std::abs(sample); });
    for (std::size_t start = 0; start < length; start += kMixerBuffer) {
        tryAt(start, static_cast<std::size_t>(loudest - effects.begin()));
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (std::abs(effects[i]) + peak_ > peak) order.push_back(i);
    }
    std::ranges::sort(order, std::greater{}, [&effects](std::size_t i) { return std::abs(effects[i]); });
    for (std::size_t start = 0; start < length; start += kMixerBuffer) {
        for (const std::size_t i : order) {
            if (std::abs(effects[i]) + peak_ <= peak) break;
            tryAt(start, i);
        }
    }
    return peak;
}

}  // namespace orvik::sound
