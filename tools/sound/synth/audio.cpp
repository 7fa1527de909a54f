/*
 * Basic measuring and mixing of sample buffers. Levels are worked out in double precision and
 * stored samples are floats. Lengths in time become sample counts through SampleCount, so equal
 * times round alike wherever they are used.
 */
#include "synth/audio.h"

#include <algorithm>
#include <cmath>

namespace orvik::sound {
namespace {

// Silence reads as this amplitude, -120 dB, so that every level is a number.
constexpr double kSilence = 1e-6;

double Square(double value) {
    return value * value;
}

}  // namespace

// Takes times of zero or more, since the result is unsigned; 400 ms gives 17640.
std::size_t SampleCount(Seconds time) {
    return static_cast<std::size_t>(std::llround(time.count() * kSampleRate));
}

Seconds Duration(std::size_t samples) {
    return Seconds(static_cast<double>(samples) / kSampleRate);
}

double Decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, kSilence));
}

double Amplitude(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Peak(const Audio& audio) {
    double peak = 0;
    for (const Samples& channel : audio) peak = std::max(peak, Peak(channel));
    return peak;
}

// Needs at least one channel with samples in it, and channels of equal length, as the first one's
// size stands for all.
double Rms(const Audio& audio) {
    double energy = 0;
    for (const Samples& channel : audio) {
        for (float sample : channel) energy += Square(sample);
    }
    return std::sqrt(energy / static_cast<double>(audio.size() * audio.front().size()));
}

double LoudestRms(const Samples& samples, Seconds window) {
    const std::size_t width = SampleCount(window);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += Square(samples[i]);
        // Keeps a running sum: once the window is full, the sample that falls out is taken off as
        // a new one enters. A sound shorter than the window is still divided by the full width, as
        // if silence followed it.
        if (i >= width) energy -= Square(samples[i - width]);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(width));
}

void Scale(Audio& audio, double gain) {
    for (Samples& channel : audio) {
        for (float& sample : channel) sample *= static_cast<float>(gain);
    }
}

void MixInto(Samples& target, const Samples& source, std::size_t at, double gain) {
    // Only ever lengthens, filling with zeros: 5 samples added at 8 to a target of 10 make it 13
    // long.
    target.resize(std::max(target.size(), at + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[at + i] += source[i] * static_cast<float>(gain);
    }
}

}  // namespace orvik::sound
