#include "effects/effect_parts.h"
#include "kit/font.h"
#include "kit/passes.h"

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

// A smoked-glass pad with a coloured ring, an emblem and a word on a tab.
Canvas Hint(std::string_view word, const Ramp& ramp, Canvas emblem) {
    constexpr Point kCentre{50, 50};
    constexpr int kDrop = 11;  // keeps it under the hero's feet
    Canvas pad(100, 100);
    const Mask glass = Disc(kCentre, 27), ring = Disc(kCentre, 30) - glass;
    pad.Fill(Disc(kCentre, 31), kInk.WithAlpha(0.55));
    pad.Fill(glass - Disc(kCentre + Point{2, 4}, 27), kWhite.WithAlpha(0.2));
    Bevel(pad, ring, ramp);
    Outline(emblem);
    pad.Draw(emblem, 0, 0);
    const int half = static_cast<int>(word.size()) * kLetterSize / 2;
    const Mask tab = RoundBox(45 - half, 71, 2 * half + 9, 13, 4);
    pad.Fill(tab.Grown(), kInk);
    Bevel(pad, tab, ramp);
    pad.Fill(Lettering(word, 50 - half, 74), kInk);
    Canvas hint(100, 100);
    hint.Draw(pad, 0, kDrop, 0.85);
    return hint;
}

Canvas JumpHint() {
    Canvas emblem(100, 100);
    constexpr Point kHeel{36, 66};
    const auto part = [&](const Points& corners) { return Polygon(Placed(corners, kHeel, -14)); };
    Cel(emblem, Polygon({{54, 25}, {65, 37}, {58, 37}, {58, 44}, {50, 44}, {50, 37}, {43, 37}}), kGold, 1);
    Cel(emblem, part({{0, -3}, {1, -19}, {6, -18}, {12, -21}, {15, -14}, {22, -10}, {30, -8}, {33, -3}}),
        kRed);
    Cel(emblem, part({{0, -3}, {0, -14}, {7, -11}, {11, -3}}), kGold, 1);
    Cel(emblem, part({{-1, -4}, {34, -4}, {33, 0}, {30, 1}, {0, 1}}), kBone, 1);
    for (const Point eyelet : Placed({{11, -16}, {14, -12}, {18, -9}}, kHeel, -14))
        emblem.Fill(Line({eyelet + Point{-1, 1}, eyelet + Point{2, -2}}, 1.5), kWhite);
    return Hint("JUMP", kGold, emblem);
}

Canvas BoardHint() {
    Canvas emblem(100, 100);
    constexpr Point kDeck{50, 45};
    constexpr double kTilt = -18;
    for (const Point jet : Placed({{-10, 5}, {10, 5}}, kDeck, kTilt)) {
        emblem.Fill(Limb(jet, 4.2, jet + Point{-1, 15}, 0.6), kAqua[3]);
        emblem.Fill(Limb(jet, 2.4, jet + Point{-0.6, 10}, 0.5), kWhite);
        Cel(emblem, Ellipse(jet, 6, 3, kTilt), kSteel, 1);
    }
    const Mask deck =
        Blob(Placed({{-23, -4}, {-12, -5}, {12, -5}, {23, -6}, {19, 2}, {0, 4}, {-19, 3}}, kDeck, kTilt));
    Cel(emblem, deck, kRed);
    emblem.Fill(Line(Placed({{-16, -1.5}, {16, -2}}, kDeck, kTilt), 2), kBone[3]);
    return Hint("BOARD", kAqua, emblem);
}

Canvas GunHint() {
    Canvas emblem(100, 100);
    emblem.Fill(Star({67, 44}, 7, 9, 4), kFire[2]);
    emblem.Fill(Star({67, 44}, 7, 6, 2.5), kFire[4]);
    Cel(emblem, Polygon({{35, 48}, {44, 48}, {40, 64}, {31, 63}}), kRed);
    emblem.Fill(Curve({{43, 55}, {47, 54}, {48, 49}}, 1.6), kSteel[2]);
    Cel(emblem, Box(48, 41, 13, 7) | Polygon({{31, 34}, {37, 34}, {42, 40}, {33, 40}}), InShadow(kSteel), 1);
    Cel(emblem, RoundBox(29, 38, 22, 12, 5), kSteel);
    for (const int x : {53, 58}) Cel(emblem, RoundBox(x, 39, 3, 11, 1.2), kGold, 1);
    emblem.Fill(Box(35, 43, 11, 2), kAqua[2]);
    return Hint("FIRE", kRed, emblem);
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
