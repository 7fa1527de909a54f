#include "sneakers/sneakers.h"

#include <array>
#include <cmath>
#include <map>

#include "kit/passes.h"
#include "sneakers/painter.h"
#include "subjects.h"

namespace art {
namespace {

using namespace sneakers;

constexpr std::array<const char*, kPairCount> kFileNames{
    "aj1chicago",  "aj1royalblue", "aj3whitecement", "aj3blackcement", "aj4whitecement", "aj4bread",
    "aj4mars",     "aj5firered",   "aj5metallic",    "aj6caryours",    "aj6infra",       "aj7limps",
    "aj8agua",     "aj10settle",   "aj11bread",      "aj12bread",      "aj13playon",     "aj13caroline",
    "aj14lanes",   "aj14ginger",   "ajdoernkid1",    "ajdoernkid2",    "ajdoernkid3",    "ajdoernkid4",
    "ajdoernkid5", "ajdoernkid6",  "ajdoernkid8",    "ajdoernkid9",    "ajdoernkid10",   "eggshoe"};

const Sneaker& Design(int pair) {
    static const std::vector<Sneaker> street = StreetPairs(), showy = ShowyPairs();
    const std::size_t index = pair;
    return index < street.size() ? street[index] : showy.at(index - street.size());
}

// Both shoes of a pair, in the middle of the picture: one level in front, the other on tiptoe
// in its shade.
Canvas CloseUp(int pair) {
    constexpr int kSide = 160, kMiddleRow = 76;
    constexpr View kNear{{12, 140}}, kFar{{24, 93}, 0.9, 10};
    Canvas both = Paint(Design(pair), kFar, Detail::kCloseUp, kSide, kSide);
    both.Paint(both.Silhouette(), [&](int x, int y) { return Toned(both.Get(x, y), -2); });
    Outline(both);
    both.Draw(Outlined(Paint(Design(pair), kNear, Detail::kCloseUp, kSide, kSide)), 0, 0);
    const int top = both.Silhouette().Trimmed().Top();
    return both.Cropped(0, (top + static_cast<int>(kNear.origin.y)) / 2 - kMiddleRow, kSide, kSide);
}

// A worn sneaker is first painted this many times too large.
constexpr int kFineness = 6;
// On the foot it stands taller on its sole than in its box, which leaves its panels room to show.
constexpr double kChunkiness = 1.2, kSole = (kWornAnkle.y + kWornSoleDrop - 1) * kFineness;

// The flat colours of a worn sneaker, and how much each counts when a pixel must choose among
// several. Rare and bright colours count for more, so that laces and marks survive.
struct Pattern {
    Canvas dyes;
    std::map<uint32_t, double> weights;
};

Pattern WornPattern(int pair) {
    constexpr double kLengthInPixels = kWornHeelReach + kWornToeReach - 2;
    const Point heel = kWornAnkle + Point{1 - kWornHeelReach, kWornSoleDrop - 1};
    Pattern pattern{Paint(Design(pair), {heel * kFineness, kLengthInPixels * kFineness / kLength},
                          Detail::kDyes, kWornSide * kFineness, kWornSide * kFineness)};
    pattern.dyes.Silhouette().Each([&](int x, int y) { ++pattern.weights[pattern.dyes.Get(x, y).Rgb()]; });
    for (auto& [dye, weight] : pattern.weights) weight = std::pow(weight, -0.2) * (0.5 + Brightness(dye));
    return pattern;
}

// The colour that wins a pixel of the turned sneaker; clear when too little of the pixel is covered.
Color Elect(const Pattern& pattern, int x, int y, double degrees) {
    const Point corner = (Point{x * 1.0, y * 1.0} - kWornAnkle).Rotated(-degrees) + kWornAnkle;
    const Point right = Point{1, 0}.Rotated(-degrees), down{-right.y, right.x};
    std::map<uint32_t, double> votes;
    int covered = 0;
    for (int i = 0; i < kFineness * kFineness; ++i) {
        const Point at = corner * kFineness + right * (i % kFineness + 0.5) + down * (i / kFineness + 0.5);
        const double row = kSole + (at.y - kSole) / kChunkiness;
        const Color dye = pattern.dyes.Get(static_cast<int>(at.x), static_cast<int>(row));
        if (dye != kClear) ++covered, votes[dye.Rgb()] += pattern.weights.at(dye.Rgb());
    }
    if (covered < 0.42 * kFineness * kFineness) return kClear;
    return std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; })->first;
}

}  // namespace

Canvas WornSneaker(int pair, double degrees) {
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> all;
        for (int each = 0; each < kPairCount; ++each) all.push_back(WornPattern(each));
        return all;
    }();
    Canvas worn(kWornSide, kWornSide);
    worn.Paint(Disc(kWornAnkle, kWornSide / 2 - 1),
               [&](int x, int y) { return Elect(patterns.at(pair), x, y, degrees); });
    // A tab or a lace end one pixel wide would only be a burr in the outline.
    worn.Erase(worn.Silhouette() - Deburred(worn.Silhouette()));
    worn.Paint(worn.Silhouette().Rim(0, -1), [&](int x, int y) { return Toned(worn.Get(x, y), 1); });
    return Outlined(worn);
}

Canvas ShelvedSneaker(int pair) {
    constexpr double kLengthInPixels = 42;
    constexpr View kView{{(kShelvedWidth - kLengthInPixels) / 2, kShelvedHeight - 1},
                         kLengthInPixels / kLength};
    return Outlined(Paint(Design(pair), kView, Detail::kShelf, kShelvedWidth, kShelvedHeight));
}

void AddSneakers(Gallery& gallery) {
    for (int pair = 0; pair < kPairCount; ++pair)
        gallery.push_back(
            {std::string("Shoes/") + kFileNames[pair] + ".png", [pair] { return CloseUp(pair); }});
}

}  // namespace art
