#pragma once

#include <cstdint>

namespace art {

// A number from 0 up to 1 that depends on the arguments alone.
double Hash(int x, int y, int seed = 0);

// Smooth noise from 0 to 1 with features about `cell` pixels across. Each further octave adds
// detail of half the size. With a `period` it repeats exactly after that many pixels in x.
struct Noise {
    int seed = 0;
    double cell = 32;
    int octaves = 1;
    int period = 0;

    double operator()(double x, double y = 0) const;
};

// A repeatable run of chance, for scattering things.
class Random {
public:
    explicit Random(int seed) : seed_(seed) {}

    double Real(double low = 0, double high = 1) { return low + (high - low) * Hash(++draws_, 7919, seed_); }
    // From `low` to `high`, both included.
    int Int(int low, int high) { return low + static_cast<int>(Real(0, high - low + 1)); }
    bool Chance(double probability) { return Real() < probability; }

private:
    int seed_;
    int draws_ = 0;
};

}  // namespace art
