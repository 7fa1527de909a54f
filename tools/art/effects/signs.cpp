#include <tuple>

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

constexpr int kBadge = 34;

// A ring with an emblem in it, and a word on a tab beside it. The game lays it over the platforms, at the
// bottom of the stage, and on a taller screen the hero and the enemies run behind it: so only the word is
// nearly solid, and all else is thin enough that whatever passes behind shows through.
Canvas Hint(std::string_view word, const Ramp& ramp, const Canvas& emblem) {
    constexpr int kMiddleRow = 80;
    constexpr double kRadius = kBadge / 2 - 1;
    const int tab_width = static_cast<int>(word.size()) * kLetterSize + 9,
              left = (100 - kBadge - tab_width) / 2;
    const Point centre{left + kBadge / 2.0, kMiddleRow};
    const Mask badge = Disc(centre, kRadius), glass = Disc(centre, kRadius - 2);
    const Mask tab =
        RoundBox(left + kBadge / 2, kMiddleRow - 3, kBadge / 2 + tab_width, 15, 5) - badge.Grown();
    Canvas hint(100, 100);
    hint.Fill(glass | tab, kInk.WithAlpha(0.15));
    Canvas rims(100, 100);
    rims.Fill((badge | tab).Grown() - badge - tab, kInk);
    Bevel(rims, badge - glass, ramp);
    rims.Fill(tab - tab.Shrunk(), ramp[2]);
    rims.Fill(tab.Rim(0, -1) - badge.Grown(2), ramp[3]);
    hint.Draw(rims, 0, 0, 0.6);
    hint.Fill(glass.Rim(-2, -3), kWhite.WithAlpha(0.2));
    // The emblem is faint but for its own edge, lit in a light tone of each colour, so that it reads on any
    // ground and hides little.
    const int top = kMiddleRow - kBadge / 2;
    const Mask body = emblem.Silhouette().Shrunk();
    hint.Draw(emblem, left, top, 0.45);
    (body - body.Shrunk()).Each([&](int x, int y) {
        hint.Put(left + x, top + y, Mix(emblem.Get(x, y), kWhite, 0.25).WithAlpha(0.85));
    });
    Canvas label(100, 100);
    Gradient(label, Lettering(word, left + kBadge + 4, kMiddleRow + 1), {ramp[4], ramp[3]}, kMiddleRow + 1,
             kMiddleRow + 7);
    hint.Draw(Outlined(label), 0, 0, 0.9);
    return hint;
}

// An arrow, drawn open, springing up from the ground.
Canvas JumpHint() {
    Canvas emblem(kBadge, kBadge);
    const Points arrow{{17, 4}, {27, 15}, {21, 15}, {21, 23}, {13, 23}, {13, 15}, {7, 15}, {17, 4}};
    emblem.Fill(Line(arrow, 2.2), kGold[3]);
    Cel(emblem, RoundBox(8, 26, 18, 3, 1), kGold, 1);
    for (const int x : {9, 24}) emblem.Fill(Box(x, 19, 1, 4), kGold[4]);
    return Hint("JUMP", kGold, Outlined(emblem));
}

// The hero's own board, side on as it climbs: a gold deck with a red nose turned up, a fin at the tail,
// the blue flame of its jet behind it and a glow beneath.
Canvas BoardHint() {
    Canvas emblem(kBadge, kBadge);
    const Slant at{{17, 17}, -10};
    emblem.Fill(Polygon({at(-10, -3), at(-18, 0.5), at(-10, 4)}), kAqua[3]);
    emblem.Fill(Polygon({at(-10, -1), at(-15, 0.5), at(-10, 2)}), kAqua[4]);
    for (const auto& [across, from, to] : {std::tuple{5.0, -7.0, 10.0}, std::tuple{7.0, -4.0, 7.0}})
        emblem.Fill(Line({at(from, across), at(to, across)}), kAqua[across < 6 ? 3 : 2]);
    Cel(emblem, Polygon({at(-11, -1.5), at(-8, -1.5), at(-8, 2.5), at(-11, 2.5)}), kSteel, 1);
    Cel(emblem, Polygon({at(-7, -1), at(-9, -6), at(-6.5, -6), at(-3.5, -1)}), kAqua, 1);
    const Mask deck =
        Polygon({at(-9, -1.5), at(10, -1.5), at(14, -5), at(15.5, -4), at(12, 2.5), at(-9, 2.5)});
    Cel(emblem, deck, kGold, 1);
    emblem.Fill(deck & Disc(at(14, -2.5), 3.2), kRed[2]);
    for (const double x : {-2.0, 2.5})
        emblem.Fill(deck & Line({at(x - 1.5, -1.5), at(x, 0.5), at(x - 1.5, 2.5)}), kAqua[2]);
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
