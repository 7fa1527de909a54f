#include "hero/head.h"

#include "cast.h"

namespace art::hero {
namespace {

using orvik::kHair;
using orvik::kSkin;
using Rows = std::vector<std::string_view>;

// The pale edge on the hair keeps the flat-top in sight against a night sky.
const Legend kLegend{{'0', kHair[0]}, {'1', kHair[1]}, {'2', kHair[2]}, {'3', kHair[3]},
                     {'R', 0x9a82a0}, {'f', 0x54342e}, {'a', kSkin[0]}, {'b', kSkin[1]},
                     {'c', kSkin[2]}, {'d', kSkin[3]}, {'e', 0xe8b078}, {'k', kInk},
                     {'w', 0xffffff}, {'s', 0xc8c0dc}, {'m', 0x4a1020}, {'t', 0xe8606a}};

// clang-format off
const Rows kSkull{".........RRRRRRRRR33..",
                  "RRRRRRRRR33333333322..",
                  "R3333333323232322221..",
                  ".R32323222222222211...",
                  ".R22222221211111110...",
                  ".322121111111bbbbbb...",
                  ".321111bbbbbbddddcc...",
                  ".32111bcdddddeeddcc...",
                  ".2f1f1cddddddddddcc...",
                  "..ffffcddddddddddcc...",
                  ".cddcfcddddddddddcc...",
                  ".dcbbfcddddddddddcc...",
                  ".dcabbcddddddddddcc...",
                  ".bccbbcddddddddeedcc..",
                  "..bbbbcdeeddddcdddcb..",
                  "....bbccddddddcbbcc...",
                  "....abccccddddddccb...",
                  ".....abccccccccccb....",
                  "......abbcccccccb.....",
                  ".......aabbbcccb......",
                  ".......abbaa.........."};

// Brows, eyes and mouth, laid over the skull from this pixel.
constexpr int kFeaturesLeft = 7, kFeaturesTop = 6;
const Rows kFeatures[] = {
    {"............",
     "..0000...000",
     ".0..........",
     "..wwww...www",
     ".wwkwk..wkwk",
     ".wwkkk..wkkk",
     ".swkkk..wkkk",
     "..sww.......",
     "............",
     "..am........",
     "...mwwwwwm..",
     "....mwwwm...",
     "............"},
    {"..000....00.",
     ".0.........0",
     "..www....ww.",
     ".wwwww..wwww",
     ".wwkwk..wkwk",
     ".wwkkk..wkkk",
     ".swkkk..wkk.",
     "..sww.......",
     "............",
     "...mm.......",
     "...mwwwwm...",
     "...mmmmmm...",
     "....mttm...."},
    {"............",
     ".00.........",
     "...000...000",
     "..www00.00ww",
     ".wwkwk..wkwk",
     ".wwkkk..wkkk",
     "..wkkk..wkk.",
     "............",
     "............",
     "...mm.......",
     "..mwwwwwwm..",
     "...mssssm...",
     "............"},
    {"............",
     ".00.........",
     "...000...000",
     "..www00.00..",
     ".wwkwk......",
     ".wwkkk..kkkk",
     "..wkkk...k..",
     "............",
     "..m.........",
     "..mmm.......",
     "...mwwwwwm..",
     "....mwwwm...",
     "............"}};
// clang-format on

}  // namespace

Canvas Head(Face face) {
    Canvas head = Grid(kSkull, kLegend);
    head.Draw(Grid(kFeatures[static_cast<int>(face)], kLegend), kFeaturesLeft, kFeaturesTop);
    return head;
}

}  // namespace art::hero
