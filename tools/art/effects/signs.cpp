#include "effects/effect_parts.h"
#include "kit/font.h"
#include "kit/passes.h"
#include "sneakers/sneakers.h"

namespace art::effects {
namespace {

// A fat exclamation mark that blinks between red and white heat, rimmed to show on any sky.
Canvas Alert(int frame) {
    Canvas canvas(28, 50);
    const double swell = frame;
    const Mask mark = Polygon({{6 - swell, 6 - swell},
                               {8, 4 - swell},
                               {20, 4 - swell},
                               {22 + swell, 6 - swell},
                               {17.5, 30},
                               {10.5, 30}}) |
                      Disc({14, 41}, 5.2 + swell);
    Bevel(canvas, mark, frame ? kFire : Ramp{kRed[1], 0xf82c34, kRed[4]}, 2);
    canvas.Fill(Line({{10, 8}, {11.5, 17}}, 1.5), kWhite);
    if (frame == 0) Outline(canvas, kRed[0]);
    Outline(canvas, frame ? kRed[2] : kWhite);
    return Outlined(canvas);
}

Canvas Caution(int frame) {
    Canvas canvas(50, 33);
    const Ramp& lit = frame ? kRed : kGold;
    const Mask sign =
        Polygon({{32, 4}, {46, 29}, {18, 29}}) | Line({{32, 4}, {46, 29}, {18, 29}, {32, 4}}, 5);
    for (const double x : {1.0, 9.0})
        Cel(canvas, Polygon(Placed({{0, 0}, {7, -8}, {12, -8}, {5, 0}, {12, 8}, {7, 8}}, {x, 14})),
            (x > 1) == frame ? kRed : kGold, 1);
    Cel(canvas, sign, lit, 1);
    canvas.Fill(sign.Shrunk(2) - sign.Shrunk(3), lit[0]);
    canvas.Fill(Limb({32, 13}, 2.2, {32, 20}, 1.4) | Box(31, 24, 2, 2).Grown(), frame ? kWhite : kInk);
    return Outlined(canvas);
}

constexpr int kBadge = 34;

// A badge of smoked glass with an emblem in it, and a word on a tab beside it. The game lays it over the
// platforms, so it keeps to the bottom of the stage, under the hero's feet.
Canvas Hint(std::string_view word, const Ramp& ramp, const Canvas& emblem) {
    constexpr int kMiddleRow = 80;
    constexpr double kRadius = kBadge / 2 - 1;
    const int tab_width = static_cast<int>(word.size()) * kLetterSize + 9,
              left = (100 - kBadge - tab_width) / 2;
    const Point centre{left + kBadge / 2.0, kMiddleRow};
    const Mask badge = Disc(centre, kRadius), glass = Disc(centre, kRadius - 2);
    const Mask tab =
        RoundBox(left + kBadge / 2, kMiddleRow - 3, kBadge / 2 + tab_width, 15, 5) - badge.Grown();
    Canvas pad(100, 100);
    pad.Fill((badge | tab).Grown() - glass, kInk);
    pad.Fill(glass, kInk.WithAlpha(0.8));
    pad.Fill(glass.Rim(-2, -3), kWhite.WithAlpha(0.2));
    Bevel(pad, badge - glass, ramp);
    Bevel(pad, tab, ramp);
    pad.Fill(Lettering(word, left + kBadge + 4, kMiddleRow + 1), kInk);
    pad.Draw(emblem, left, kMiddleRow - kBadge / 2);
    Canvas hint(100, 100);
    hint.Draw(pad, 0, 0, 0.9);
    return hint;
}

Canvas JumpHint() {
    Canvas emblem(kBadge, kBadge);
    Cel(emblem, Polygon({{17, 3}, {25, 12}, {20, 12}, {20, 16}, {14, 16}, {14, 12}, {9, 12}}), kGold, 1);
    Outline(emblem);
    emblem.Draw(WornSneaker(0, 0), -2, 6);
    return Hint("JUMP", kGold, emblem);
}

Canvas BoardHint() {
    Canvas emblem(kBadge, kBadge);
    const Slant at{{17, 15}, -20};
    for (const double x : {-5.0, 6.0}) {
        emblem.Fill(Limb(at(x, 4), 3, at(x, 4) + Point{0, 9}, 0.5), kAqua[3]);
        emblem.Fill(Limb(at(x, 4), 1.6, at(x, 4) + Point{0, 6}, 0.4), kWhite);
    }
    Cel(emblem, Polygon({at(-12, -1), at(-14, -8), at(-11, -8), at(-6, -1)}), kAqua, 1);
    const Mask deck = Polygon({at(-13, -2), at(10, -2), at(16, -4), at(14, 1), at(9, 3), at(-13, 3)});
    Cel(emblem, deck, kGold, 1);
    emblem.Fill(deck & Disc(at(16, -2), 5), kRed[2]);
    emblem.Fill(deck & (Line({at(-1, -3), at(-4, 4)}, 2) | Line({at(4, -3), at(1, 4)}, 2)), kAqua[1]);
    return Hint("BOARD", kAqua, Outlined(emblem));
}

Canvas GunHint() {
    Canvas emblem(kBadge, kBadge);
    Cel(emblem, Polygon({{8, 17}, {14, 17}, {12, 27}, {7, 26}}), InShadow(kGold), 1);
    Cel(emblem, Polygon({{16, 13}, {21, 13}, {23, 11}, {23, 19}, {21, 17}, {16, 17}}), kSteel, 1);
    Cel(emblem, RoundBox(5, 11, 13, 8, 3) | Box(8, 9, 3, 2), kGold, 1);
    emblem.Fill(Box(9, 14, 6, 2), kAqua[3]);
    emblem.Fill(Star({27.5, 15}, 6, 6, 2.8, 30), kFire[2]);
    emblem.Fill(Star({27.5, 15}, 6, 3.6, 1.8, 30), kFire[4]);
    return Hint("FIRE", kRed, Outlined(emblem));
}

}  // namespace

void AddSigns(Gallery& gallery) {
    gallery.push_back({"alert.png", [] { return Strip(2, Alert); }});
    gallery.push_back({"caution.png", [] { return Strip(2, Caution); }});
    gallery.push_back({"jumpbutton.png", JumpHint});
    gallery.push_back({"boardbutton.png", BoardHint});
    gallery.push_back({"gunbutton.png", GunHint});
}

}  // namespace art::effects
