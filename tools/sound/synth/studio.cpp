/*
 * Effects that work on whole buffers: an echo that crosses between two channels, a rumble filter,
 * a limiter and a fade. Echo and rumble filter both rest on the one-pole Smoother, which carries
 * its value from sample to sample and so needs a fresh instance for each channel. The limiter
 * works out all its gains before it touches a sample, which lets it turn down ahead of a peak.
 */
#include "synth/studio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvik::sound {
namespace {

constexpr double kEchoCutoff = 3200;
constexpr double kRumbleCutoff = 28;

// The times in which the limiter could go from full gain to none, and back.
constexpr Seconds kLimiterAttack = 6ms;
constexpr Seconds kLimiterRelease = 120ms;

// The gentlest of low-pass filters: 6 dB an octave above its cutoff.
class Smoother {
public:
    // The share of the remaining distance covered in each sample, about 0.37 at 3200 Hz.
    explicit Smoother(double hertz) : rate_(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate)) {}

    float Next(double input) { return static_cast<float>(value_ += rate_ * (input - value_)); }

private:
    double rate_;
    double value_ = 0;
};

// Lowers gains so that, in the order given, none rises faster than from 0 to 1 in `time`.
void SlowRise(auto first, auto last, Seconds time) {
    // The rise allowed per sample; for 6 ms, about 1/265.
    const double slope = Duration(1) / time;
    for (double gain = 1; first != last; ++first) *first = gain = std::min(*first, gain + slope);
}

}  // namespace

Audio Echo(const Samples& send, Seconds delay, double feedback) {
    const std::size_t lag = SampleCount(delay);
    Samples left(send.size());
    Samples right(send.size());
    Smoother dullLeft(kEchoCutoff);
    Smoother dullRight(kEchoCutoff);
    for (std::size_t i = lag; i < send.size(); ++i) {
        // Only the left side hears the send, and each side feeds the other. The repeats fall left
        // at one lag at full level, right at two lags times `feedback`, left at three times its
        // square. Those past the end of `send` are lost, so it must carry enough silence.
        left[i] = dullLeft.Next(send[i - lag] + feedback * right[i - lag]);
        right[i] = dullRight.Next(feedback * left[i - lag]);
    }
    return {left, right};
}

void RemoveRumble(Audio& audio) {
    for (Samples& channel : audio) {
        Smoother rumble(kRumbleCutoff);
        // Taking the low part away leaves a high-pass.
        for (float& sample : channel) sample -= rumble.Next(sample);
    }
}

void Limit(Audio& audio, double ceiling) {
    // One gain for all channels, so a peak on one side does not shift the stereo image.
    std::vector<double> gains(audio.front().size(), 1);
    for (const Samples& channel : audio) {
        for (std::size_t i = 0; i < gains.size(); ++i) {
            const double size = std::abs(channel[i]);
            if (size > ceiling) gains[i] = std::min(gains[i], ceiling / size);
        }
    }
    // Run backwards, a slow rise becomes a slow fall before each peak. Both passes can only lower
    // gains, so neither undoes the reduction that a peak needs.
    SlowRise(gains.rbegin(), gains.rend(), kLimiterAttack);
    SlowRise(gains.begin(), gains.end(), kLimiterRelease);
    for (Samples& channel : audio) {
        for (std::size_t i = 0; i < gains.size(); ++i) channel[i] *= static_cast<float>(gains[i]);
    }
}

void FadeOut(Samples& samples, Seconds time) {
    const std::size_t count = std::min(SampleCount(time), samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Counts back from the end: with `count` at 4 the last samples are scaled by 0.75, 0.5,
        // 0.25 and 0.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

}  // namespace orvik::sound
