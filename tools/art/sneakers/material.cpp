/*
 * Works out how light a spot of a shoe is and what colour that gives. A material turns light into
 * a whole tone by adding the sheen of its finish and, close up, its texture, and rounding the sum.
 * The tone then picks a shade or a glint of the dye. Textures go by whole design units, so they
 * stay fixed to the shoe wherever the view puts it.
 */
#include "sneakers/material.h"

#include <array>
#include <cmath>

#include "kit/noise.h"

namespace art::sneakers {
namespace {

int Wrapped(int value, int period) {
    // Unlike a bare %, this is never negative: -1 in a period of 4 gives 3, so patterns run on
    // unbroken across zero.
    return (value % period + period) % period;
}

// Rounded scales in staggered rows, each lit at its tip and dark where the next one covers it.
double ScaleTexture(int x, int y) {
    constexpr int kWidth = 8, kHeight = 5;
    const int row = (y - Wrapped(y, kHeight)) / kHeight;
    const double across = Wrapped(x + row * kWidth / 2, kWidth) - 3.5;
    // The edge is an arch: in the middle of a scale the dark line is at height 0, at its sides it
    // is at heights 2 and 3.
    const double above_edge = Wrapped(y, kHeight) - across * across / 4;
    return above_edge < -1.2 ? 0 : above_edge < 0.5 ? -1.4 : above_edge < 2 ? 0.8 : 0;
}

// What a finish adds to the tone, pixel by pixel.
double Texture(Finish finish, int x, int y) {
    switch (finish) {
        case Finish::kPunched: return Wrapped(y, 4) == 0 && Wrapped(x + y / 4 * 2, 4) == 0 ? -2 : 0;
        case Finish::kSuede: return (Hash(x / 2, y) - 0.5) * 0.4;
        case Finish::kMesh: return Wrapped(y, 2) == 0 && Wrapped(x + y, 4) == 0 ? -1 : 0;
        case Finish::kKnit: return Wrapped(x + (Wrapped(y, 4) < 2), 3) == 0 ? -0.8 : 0.1;
        case Finish::kTwill: return Wrapped(x + y, 3) == 0 ? -0.35 : 0.15;
        case Finish::kQuilt: {
            const int rising = Wrapped(x - y, 12), falling = Wrapped(x + y, 12);
            return rising == 0 || falling == 0 ? -1.3 : rising < 3 && falling > 4 ? 0.7 : 0;
        }
        case Finish::kScales: return ScaleTexture(x, y);
        case Finish::kRibbed: return Wrapped(x, 3) == 0 ? -1 : 0;

        default: return 0;
    }
}

// Polished surfaces mirror the room, so their tones come in bands.
double Shine(Finish finish, double light) {
    constexpr std::array kMetalBands{-1, -2, -2, -1, -1, 0, 1, 1, 2, 2};
    switch (finish) {
        case Finish::kPatent: return light > 0.62 ? 0 : light > 0.44 ? 2 : light > 0.3 ? 1 : light * 1.6;
        // Light of 0.35 gives 1.1 / 0.15, so band 7 and tone 1. Light beyond the table takes the
        // band at its end.
        case Finish::kMetal: return kMetalBands[std::clamp(static_cast<int>((light + 0.75) / 0.15), 0, 9)];
        default: return std::clamp(light * 2, -2.0, 1.1);
    }
}

}  // namespace

Color Toned(Color dye, int tone) {
    constexpr std::array<Color, 3> kShades{0xd4c8dc, 0x9c88b0, 0x584470};
    constexpr Color kLamp{0xfffcec};
    // A pale dye is already near the lamp's colour, so it takes 0.35 more of it for a glint to
    // show.
    if (tone >= 0) return Mix(dye, kLamp, tone == 0 ? 0 : (tone == 1 ? 0.2 : 0.6) + (IsPale(dye) ? 0.35 : 0));
    // A texture can push a tone below kDarkest; taking the smaller value keeps the index at 2 or
    // less.
    const Color shade = kShades[std::min(-tone, -kDarkest) - 1];
    dye.r = dye.r * shade.r / 255, dye.g = dye.g * shade.g / 255, dye.b = dye.b * shade.b / 255;
    return dye;
}

double Brightness(Color dye) {
    return (0.3 * dye.r + 0.6 * dye.g + 0.1 * dye.b) / 255;
}

bool IsPale(Color dye) {
    return Brightness(dye) > 0.745;
}

int Material::ToneAt(Point place, double light, bool close_up) const {
    if (finish == Finish::kLight) return 0;
    const int x = static_cast<int>(std::floor(place.x)), y = static_cast<int>(std::floor(place.y));
    return static_cast<int>(std::lround(Shine(finish, light) + (close_up ? Texture(finish, x, y) : 0)));
}

}  // namespace art::sneakers
