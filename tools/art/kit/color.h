#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace art {

// A colour with straight alpha. A number reads as an opaque 0xRRGGBB; the default is clear.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(uint32_t rgb, uint8_t alpha = 255)
        : r(rgb >> 16 & 255), g(rgb >> 8 & 255), b(rgb & 255), a(alpha) {}

    constexpr uint32_t Rgb() const { return r << 16 | g << 8 | b; }
    // The same colour at an opacity from 0 to 1.
    constexpr Color WithAlpha(double alpha) const {
        return {Rgb(), static_cast<uint8_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kClear{};
// The outline of everything that matters to the player.
inline constexpr Color kInk{0x140c1c};

// The colour a share `t` of the way from one colour to another.
Color Mix(Color from, Color to, double t);
// `top` laid over `below`.
Color Over(Color top, Color below);

// The tones of one material, darkest first.
class Ramp {
public:
    Ramp(std::initializer_list<Color> tones) : tones_(tones) {}
    // Four tones around a base colour, which is tone 2: cooler in shadow, warmer in light.
    static Ramp From(Color base);

    int Size() const { return static_cast<int>(tones_.size()); }
    // A tone by number; numbers beyond either end give that end.
    Color operator[](int tone) const { return tones_[std::clamp(tone, 0, Size() - 1)]; }
    // The tone nearest to a brightness from 0 to 1.
    Color At(double brightness) const;
    // The same with ordered dithering between neighbours. `spread` is the share of each step that is
    // dithered: 1 is a smooth gradient, 0.3 gives flat bands with woven edges.
    Color Dithered(double brightness, int x, int y, double spread = 1) const;
    // Every tone moved toward a colour, as distance does with the sky's.
    Ramp Toward(Color haze, double amount) const;

private:
    std::vector<Color> tones_;
};

// The threshold of the 4 x 4 ordered dither at a pixel, between 0 and 1.
double Bayer(int x, int y);

}  // namespace art
