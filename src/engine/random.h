#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace orvik {

// Whole numbers from `low` to `high`, both included.
struct Range {
    int low = 0, high = 0;
};

// The source of all chance. It keeps clear of the standard distributions, which differ between libraries,
// so that a seed gives the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    int Between(int low, int high) {
        return low + static_cast<int>(generator_() % static_cast<std::uint64_t>(high - low + 1));
    }
    int In(Range range) { return Between(range.low, range.high); }
    bool OneIn(int odds) { return Between(1, odds) == 1; }

    template <class Choices>
    const auto& OneOf(const Choices& choices) {
        return choices[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace orvik
