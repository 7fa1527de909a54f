#pragma once

#include <functional>

#include "kit/color.h"
#include "kit/mask.h"

namespace art::sneakers {

// The dyes that the whole collection shares.
inline constexpr Color kChalk{0xf0ece4}, kCream{0xf6e2b4}, kFog{0xc2c6d2}, kSteel{0x929eb8}, kSlate{0x5e6682},
    kCoal{0x383850}, kNavy{0x2c3c80}, kCobalt{0x3468e0}, kSky{0x74c4f8}, kCyan{0x44ecec}, kTeal{0x14a8a0},
    kMint{0x98ecc4}, kLime{0xa8e838}, kGrass{0x3cb04c}, kPine{0x22705a}, kLemon{0xfce040}, kGold{0xf4b42c},
    kOrange{0xfa7c24}, kRust{0xc8502c}, kRed{0xe83040}, kWine{0x8c2448}, kCoral{0xff7c70}, kPink{0xffa0c4},
    kMagenta{0xf03c98}, kLilac{0xb89cf0}, kViolet{0x7440cc}, kTan{0xdca460}, kGum{0xbc7c40}, kCocoa{0x784830};

// A dye in light or shade: 0 is the dye itself, kDarkest a seam and kBrightest a glint.
inline constexpr int kDarkest = -3, kBrightest = 2;
Color Toned(Color dye, int tone);
// From 0 for black to 1 for white.
double Brightness(Color dye);
bool IsPale(Color dye);

// How a surface takes the light, and the texture that it shows close up.
enum class Finish {
    kLeather,
    kPunched,
    kPatent,
    kSuede,
    kMesh,
    kKnit,
    kTwill,
    kQuilt,
    kScales,
    kRubber,
    kRibbed,
    kMetal,
    kLight
};

// The dye at each place of a design. Where it is clear, what lies beneath shows.
using Print = std::function<Color(Point)>;

struct Material {
    Material(Color dye, Finish surface = Finish::kLeather)
        : Material([dye](Point) { return dye; }, surface) {}
    Material(Print dyes, Finish surface = Finish::kLeather) : print(std::move(dyes)), finish(surface) {}

    // The tone at a place of the design that gets an amount of `light`, from -1 to 1.
    int ToneAt(Point place, double light, bool close_up) const;

    Print print;
    Finish finish;
};

}  // namespace art::sneakers
