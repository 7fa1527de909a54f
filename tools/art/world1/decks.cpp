#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/crags.h"
#include "world1/space.h"

namespace art::space {
namespace {

const Ramp kSteel{0x1c1e3e, 0x363e66, 0x566690, 0x7e92b6, 0xb4c8de};
const Ramp kMoonRock{0x1e1638, 0x3c345c, 0x5e5680, 0x8880a6, 0xb8b0cc};

constexpr int kHeight = 150, kSurface = 20;
constexpr int kPlateTop = kSurface + 3, kPlateWidth = 28, kPlateHeight = 11;
constexpr int kTrussTop = kPlateTop + kPlateHeight, kTrussHeight = 9;

// An angular lump of rock, now and then with a crater in it.
void DrawBoulder(Canvas& deck, Point centre, double size, const Ramp& stone, Random& random) {
    Points corners;
    for (int angle = 0; angle < 360; angle += 52) {
        const Point corner = Point{size, 0}.Rotated(angle + random.Real(-16, 16));
        corners.push_back(centre + Point{corner.x, corner.y * 0.66});
    }
    const Mask boulder = Polygon(corners) - Box(0, 0, deck.Width(), kTrussTop + 2);
    const int depth = static_cast<int>(size / 4) + 1, seed = random.Int(0, 999);
    deck.Fill(boulder.Grown() | boulder.Moved(1, 2), kMoonRock[0]);
    deck.Fill(boulder, stone[1]);
    const Mask face = boulder & Weathered(boulder.Moved(-depth, -depth), 2.5, 5, seed);
    deck.Paint(face, [&](int x, int y) { return stone[Hash(x / 2, y) < 0.04 ? 1 : 2]; });
    deck.Fill(face - Weathered(boulder.Moved(depth, depth + 1), 3, 4, seed + 2), stone[3]);
    deck.Fill(boulder.Rim(-1, -1) & boulder.Rim(0, -1) & face, stone[4]);
    if (size < 17) return;
    const Point pit = centre + Point{random.Real(-7, 4), 0};
    const double radius = random.Real(3.5, 6.5);
    DrawCrater(deck, pit, radius, radius * 0.55, stone);
}

// Rows of boulders, small ones wedged between the large, each row overhanging the one below.
void DrawRock(Canvas& deck, int width) {
    Random random(width);
    deck.Fill(Box(9, kTrussTop, width - 18, kHeight), kMoonRock[0]);
    for (int y = kHeight + 6; y > kTrussTop + 12; y -= 17) {
        const Ramp stone = kMoonRock.Toward(kMoonRock[0], (y - 54) / 110.0);
        for (const auto& [small, large] : {std::pair{7, 12}, std::pair{13, 25}}) {
            const int count = width / (large + 10);
            for (int i = 0; i <= count; ++i) {
                const double size = random.Real(small, large), x = width * i / count + random.Real(-8, 8);
                const Point centre{std::clamp(x, size + 2, width - size - 3), y + random.Real(-5, 5)};
                DrawBoulder(deck, centre, size, stone, random);
            }
        }
    }
    for (int x = random.Int(40, 70); x < width - 30; x += random.Int(70, 130)) {
        const double y = random.Int(62, 80);
        DrawCrystals(deck, {x + 0.0, y}, 15, random.Chance(0.5) ? kPink : kCyan);
        DrawBoulder(deck, {x + 1.0, y + 1}, 7, kMoonRock.Toward(kMoonRock[0], 0.2), random);
    }
}

// The lattice under the plates, and the legs that are bolted into the rock.
void DrawTruss(Canvas& deck, int width) {
    constexpr int kBay = 14;
    deck.Fill(Box(4, kTrussTop, width - 8, kTrussHeight), kInk);
    deck.Paint(Box(4, kTrussTop + 1, width - 8, kTrussHeight - 2), [](int x, int y) {
        const int off_strut = std::abs(x % kBay - kBay / 2) - (y - kTrussTop);
        return off_strut == 0 ? kSteel[2] : off_strut == -1 ? kSteel[1] : kClear;
    });
    deck.Fill(Box(4, kTrussTop + kTrussHeight - 2, width - 8, 1), kSteel[2]);
    deck.Fill(Box(4, kTrussTop + kTrussHeight - 1, width - 8, 1), kSteel[1]);
    Tint(deck, Box(0, kTrussTop + kTrussHeight, width, 2), kInk, 0.6);
    const int legs = width / 120;
    for (int leg = 0; leg <= legs; ++leg) {
        const int x = 12 + (width - 32) * leg / legs;
        const Mask shaft = Box(x, kTrussTop + 1, 8, 18), shoe = Box(x - 3, kTrussTop + 16, 14, 6);
        deck.Fill((shaft | shoe).Grown() | shoe.Moved(2, 2), kInk);
        Bevel(deck, shaft, {kSteel[1], kSteel[2], kSteel[3]});
        deck.Fill(Box(x + 3, kTrussTop + 4, 2, 9), kSteel[0]);
        Bevel(deck, shoe, {kSteel[1], kSteel[2], kSteel[3]});
        for (const int bolt : {-1, 8}) deck.Set(x + bolt, kTrussTop + 18, kSteel[4]);
    }
}

void DrawWarningStripes(Canvas& deck, const Mask& plate) {
    deck.Paint(plate,
               [](int x, int y) { return (x + y) % 8 >= 4 ? kSteel[0] : kPink[y == kPlateTop ? 3 : 2]; });
}

// What is set into a plate: a vent, a strip of light, arrows, or only a scratch.
void DrawFitting(Canvas& deck, int left, int kind) {
    const int top = kPlateTop + 3;
    if (kind == 0) {
        for (int x = left + 7; x < left + 21; x += 3) {
            deck.Fill(Box(x, top, 2, 5), kSteel[0]);
            deck.Fill(Box(x, top + 5, 2, 1), kSteel[3]);
        }
    } else if (kind == 2) {
        deck.Fill(RoundBox(left + 6, top, 15, 5, 2), kSteel[0]);
        deck.Fill(Box(left + 8, top + 1, 11, 3), kCyan[1]);
        deck.Fill(Box(left + 8, top + 2, 11, 1), kCyan[2]);
    } else if (kind == 4) {
        for (const int x : {8, 13, 18})
            for (int row = 0; row < 5; ++row)
                deck.Fill(Box(left + x - std::abs(row - 2) + 1, top + row, 2, 1), kSteel[4]);
    } else {
        const int x = left + 6 + static_cast<int>(Hash(left, 0) * 10);
        for (int step = 0; step < 4; ++step) deck.Fill(Box(x + step, top + 4 - step, 2, 1), kSteel[3]);
        deck.Fill(Box(left + 6 + left % 9, top + 5, 5, 1), kSteel[1]);
    }
}

void DrawPlates(Canvas& deck, int width) {
    deck.Fill(Box(0, kSurface - 1, width, kPlateHeight + 5), kInk);
    for (int left = 0; left < width; left += kPlateWidth) {
        Bevel(deck, Box(left + 1, kPlateTop, kPlateWidth - 1, kPlateHeight),
              {kSteel[1], kSteel[2], kSteel[3]});
        for (const int x : {left + 3, left + kPlateWidth - 4}) {
            for (const int y : {kPlateTop + 2, kPlateTop + kPlateHeight - 4}) {
                deck.Set(x, y, kSteel[4]);
                deck.Set(x, y + 1, kSteel[0]);
            }
        }
        if (left > 0 && left + kPlateWidth < width) DrawFitting(deck, left, left / kPlateWidth % 6);
    }
    for (const int left : {1, width - 21})
        DrawWarningStripes(deck, Box(left, kPlateTop, 20, kPlateHeight - 1));
    deck.Fill(Box(width - 1, kPlateTop, 1, kPlateHeight), kInk);
    for (int row = 0; row < 3; ++row) deck.Fill(Box(0, kSurface + row, width, 1), kCyan[3 - row]);
}

}  // namespace

Canvas Deck(int width) {
    Canvas deck(width, kHeight);
    DrawRock(deck, width);
    DrawTruss(deck, width);
    DrawPlates(deck, width);
    return deck;
}

}  // namespace art::space
