#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <vector>

namespace orvik::sound {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// One channel of sound; full scale is -1 to 1.
using Samples = std::vector<float>;

// A sound of one channel, or of two of equal length, left first.
using Audio = std::vector<Samples>;

constexpr int kSampleRate = 44100;

// The number of samples in a time, to the nearest, and the time that a number of samples takes.
std::size_t SampleCount(Seconds time);
Seconds Duration(std::size_t samples);

// Converts between an amplitude and its level in decibels. Full scale is 0 dB.
double Decibels(double amplitude);
double Amplitude(double decibels);

// The largest magnitude of any sample.
double Peak(std::span<const float> samples);
double Peak(const Audio& audio);

// The root mean square over all channels.
double Rms(const Audio& audio);

// The root mean square of the loudest stretch that is `window` long.
double LoudestRms(const Samples& samples, Seconds window);

// Multiplies every sample by `gain`.
void Scale(Audio& audio, double gain);

// Adds `source` to `target` from sample `at` on, lengthening the target as far as it must.
void MixInto(Samples& target, const Samples& source, std::size_t at, double gain = 1);

}  // namespace orvik::sound
