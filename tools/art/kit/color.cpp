/*
 * Blends colours with straight alpha and picks tones from a ramp by brightness. The tone lookups
 * lean on the ramp's clamped index, so a brightness or dither offset that overshoots gives an end
 * tone.
 */
#include "kit/color.h"

#include <cmath>

namespace art {

Color Mix(Color from, Color to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // The cast truncates, so 0.5 is added to round: halfway from 10 to 21 is 15.5 and becomes 16.
    const auto channel = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t + 0.5); };
    Color mixed;
    mixed.r = channel(from.r, to.r);
    mixed.g = channel(from.g, to.g);
    mixed.b = channel(from.b, to.b);
    mixed.a = channel(from.a, to.a);
    return mixed;
}

Color Over(Color top, Color below) {
    if (top.a == 0) return below;
    if (top.a == 255 || below.a == 0) return top;
    const double cover = top.a / 255.0;
    const double alpha = cover + below.a / 255.0 * (1 - cover);
    // The top's share is its part of the combined alpha: half over half gives alpha 0.75 and a
    // share of 2/3. The early returns keep the divisor above zero.
    return Mix(below, top, cover / alpha).WithAlpha(alpha);
}

Ramp Ramp::From(Color base) {
    constexpr Color kShadow{0x1a1238}, kLight{0xfff6d8};
    return {Mix(base, kShadow, 0.58), Mix(base, kShadow, 0.28), base, Mix(base, kLight, 0.38)};
}

Color Ramp::At(double brightness) const {
    return (*this)[static_cast<int>(std::lround(brightness * (Size() - 1)))];
}

Color Ramp::Dithered(double brightness, int x, int y, double spread) const {
    // With five tones, brightness 0.6 lands on 2.4; at spread 1 the offset of up to 0.47 either
    // way rounds it to 2 or 3.
    const double tone = brightness * (Size() - 1) + (Bayer(x, y) - 0.5) * spread;
    return (*this)[static_cast<int>(std::lround(tone))];
}

Ramp Ramp::Toward(Color haze, double amount) const {
    Ramp hazy = *this;
    for (Color& tone : hazy.tones_) tone = Mix(tone, haze, amount);
    return hazy;
}

double Bayer(int x, int y) {
    constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Masking with 3 repeats the matrix for negative coordinates too, and the added half centres
    // the thresholds on 0.5.
    return (kMatrix[y & 3][x & 3] + 0.5) / 16;
}

}  // namespace art
