/*
 * Builds the hero's head from grids of letters: a skull shared by the expressions, and a smaller
 * patch of brows, eyes and mouth for the one asked for. Skull and patches go through one legend,
 * so a letter stands for the same colour in both. Head lays the chosen patch over the skull, and
 * the dots in the patch leave the skin below in sight.
 */
#include "hero/head.h"

#include "cast.h"

namespace art::hero {
namespace {

using orvik::kHair;
using orvik::kSkin;
using Rows = std::vector<std::string_view>;

// The pale edge on the hair keeps the flat-top in sight against a night sky.
const Legend kLegend{{'0', kHair[0]}, {'1', kHair[1]}, {'2', kHair[2]}, {'3', kHair[3]}, {'R', 0xa88ea8},
                     {'B', 0x62589c}, {'f', 0x54342e}, {'a', kSkin[0]}, {'b', kSkin[1]}, {'c', kSkin[2]},
                     {'d', kSkin[3]}, {'e', 0xe8b078}, {'k', kInk},     {'w', 0xffffff}, {'s', 0xc8c0dc},
                     {'m', 0x4a1020}, {'t', 0xe8606a}, {'i', 0x40201c}};

// clang-format off
const Rows kSkull{"RRRRRRRRRRRRRRRRRR33",
                  "R333323332333233222B",
                  "R323232223222222221B",
                  "R322222222222212211B",
                  ".R22212212212111111B",
                  ".R22111111111111111B",
                  ".32211111bbbbbbbbbb1",
                  ".321111bcddddddddccb",
                  ".3f1f1bccddddddddccc",
                  ".fcfcfbcccccccddcccc",
                  "..fcffbcccccccdccccc",
                  ".cddcfbcccccccdccccc",
                  ".dcbbfbcccccccdccccc",
                  ".dcabbbcccccccdccccc",
                  ".bccbbbcccccccdedccc",
                  "..bbbbbcdddcccddbcdc",
                  "....bbbccddcccbbcccb",
                  "....abbccccccccccbb.",
                  ".....abbcccccccccbb.",
                  "......abbcccddccbb..",
                  ".......aabbbbbbb...."};

// Brows, eyes and mouth of each Face, laid over the skull from this pixel.
constexpr int kFeaturesLeft = 7, kFeaturesTop = 7;
// The order is that of the Face enumerators, because Head uses the face as an index: kAim is 3 and
// picks the last patch, with one eye shut. A new Face needs its patch at the matching place. A
// patch is 12 by 13 pixels, so from column 7 and row 7 it ends at column 18 and row 19, inside the
// skull's 20 by 21.
const Rows kFeatures[] = {
    {"..0000...000",
     ".0..........",
     "..www....ww.",
     ".wwwkk..wwkk",
     ".wwwkk..wwkk",
     ".wwwkk..wwkk",
     ".swwii..swii",
     "..sww.......",
     "............",
     "..mm........",
     "...mwwwwwm..",
     "....mwwwm...",
     "............"},

    {"..000....00.",
     ".0.........0",
     "..www....ww.",
     ".wwwkk..wwkk",
     ".wwkwk..wkwk",
     ".wwkkk..wkkk",
     ".swwii..swii",
     "..sww.......",
     "............",
     "...mm.......",
     "...mwwwwm...",
     "...mmmmmm...",
     "....mttm...."},

    {"............",
     ".00........0",
     "...000...00.",
     "..wwk0..0wkk",
     ".wwwkk..wwkk",
     ".wwwkk..wwkk",
     "..swii..swii",
     "............",
     "............",
     "...mm.......",
     "..mwwwwwwm..",
     "...mssssm...",
     "............"},

    {"............",
     ".00.........",
     "...000.....0",
     "..wwk0...00.",
     ".wwwkk......",
     ".wwwkk..kkkk",
     "..swii...bb.",
     "............",
     "............",
     "..mm........",
     "...mwwwwwm..",
     "....mwwwm...",
     "............"}};
// clang-format on

}  // namespace

Canvas Head(Face face) {
    Canvas head = Grid(kSkull, kLegend);
    // The patch has to come second, since the skull has skin tones in this area that would cover
    // it.
    head.Draw(Grid(kFeatures[static_cast<int>(face)], kLegend), kFeaturesLeft, kFeaturesTop);
    return head;
}

}  // namespace art::hero
