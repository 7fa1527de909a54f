/*
 * Draws an explosion, a scuffle, a missile's exhaust and a fiery band by formula, with the scatter
 * taken from Hash, Noise or a seeded Random. An animated frame is worked out from its number
 * alone, not from the frame before. The explosion layers a flash, billows and embers; the billows
 * overlap from the outside in, and each is worn away on a canvas of its own so that its neighbours
 * stay whole. The frame counts in AddBlasts have to agree with the limits inside the functions
 * they drive.
 */
#include <cmath>

#include "effects/effect_parts.h"
#include "kit/noise.h"
#include "kit/passes.h"

namespace art::effects {
namespace {

// From cold smoke to white heat.
const Ramp kHeat{0x2c2038, 0x4c3c54, 0x78647c, 0x8a2c3c, 0xd83c28, 0xff8c22, 0xffd84a, 0xfffce6, 0xffffff};
const Ramp kDust{0x584858, 0xa8949c, 0xdcd0c8, 0xfffaec, 0xffffff};

// Billows burst outward, cool from the rim inward, rise, and are eaten away from below.
void DrawBillows(Canvas& canvas, Point centre, double age) {
    constexpr int kBillows = 19;
    // The seventh power throws the billows out at once and then lets them coast: 0.61 of the way
    // at age 0.125, 0.87 at 0.25.
    const double spread = 1 - std::pow(1 - age, 7);
    for (int billow = kBillows - 1; billow >= 0; --billow) {
        const double out = std::sqrt(static_cast<double>(billow) / kBillows), luck = Hash(billow, 1);
        // Luck staggers the decay: with 0.5 it starts at age 0.53 and is complete at 0.95.
        const double decay = std::clamp((age - 0.42 - luck * 0.22) / 0.42, 0.0, 1.0);
        const double radius = (13 - out * 5 + luck * 2) * (0.5 + spread * 0.5) * (1 - decay * 0.6);
        const Point at =
            centre + Point{out * 27 * spread, 0}.Rotated(billow * kGoldenAngle) + Point{0, -age * age * 7};
        const int heat = std::max(0, static_cast<int>(7.6 - out * 2 - age * 9.5 + luck));
        Canvas puff(canvas.Width(), canvas.Height());
        Puff(puff, at, radius, {kInk, kHeat[heat], kHeat[heat + 1], kHeat[heat + 2]});
        // The bite starts as a small disc below the puff and grows as it moves up. At full decay
        // it is centred on the puff with 1.1 times its radius, so nothing is left.
        if (decay > 0) puff.Erase(Disc(at + Point{0.4, 1} * (radius * (1 - decay)), radius * (decay + 0.1)));
        canvas.Draw(puff, 0, 0);
    }
}

Canvas Explosion(int frame) {
    constexpr int kEmptyFrame = 16;
    constexpr Point kCentre{40, 42};
    Canvas canvas(80, 80);
    // The strip's last frame is left blank, so the blast ends in an empty picture and age stays
    // below 1 in the drawing code.
    if (frame == kEmptyFrame) return canvas;
    const double age = static_cast<double>(frame) / kEmptyFrame;
    if (frame < 3) {
        const double reach = 22 + frame * 8;
        for (int tone = 2; tone < 5; ++tone)
            canvas.Fill(Star(kCentre, 9, reach * (1.4 - tone * 0.2), reach * (0.6 - tone * 0.08), frame * 17),
                        kFire[tone]);
    }
    if (frame > 0) DrawBillows(canvas, kCentre, age);
    if (frame < 11) Outline(canvas, frame < 6 ? kFire[0] : kHeat[0]);
    // Starting at frame 3 keeps age - 0.08 positive; at frame 1 it would be -0.0175, and a
    // fractional power of that is not a number.
    for (int ember = 0; ember < 12 && frame > 2; ++ember) {
        if (age > 0.5 + Hash(ember, 2) * 0.45) continue;
        const auto at = [&](double time) {
            return kCentre +
                   Point{(24 + Hash(ember, 3) * 14) * std::pow(time, 0.3), 0}.Rotated(ember * kGoldenAngle) +
                   Point{0, time * time * 9};
        };
        canvas.Fill(Line({at(age - 0.08), at(age)}, 1.6), kFire.At(1.2 - age));
    }
    return canvas;
}

// The scuffle in which the hero comes to grief: a smack, a cloud, and stars flying out of it.
Canvas Dust(int frame) {
    constexpr Point kCentre{29.5, 32};
    // Indexed by frame, so these tables need as many entries as the strip has frames.
    constexpr double kSpread[] = {9, 15, 19, 22}, kSize[] = {7, 10, 8, 4.5};
    Canvas canvas(59, 60);
    if (frame == 0) Cel(canvas, Star(kCentre, 8, 28, 13, 10), kGold);
    // From frame 2 the inner puffs are left out, the first three and then the first four, so the
    // cloud opens from its middle.
    for (int puff = 10; puff >= (frame < 2 ? 0 : frame + 1); --puff) {
        const Point at = kCentre + Point{kSpread[frame] * std::sqrt(puff / 9.0), 0}.Rotated(
                                       puff * kGoldenAngle + frame * 9);
        Puff(canvas, at, kSize[frame] * (1.1 - Hash(puff, 5) * 0.35), kDust);
    }
    for (const double turn : {-145.0, -70.0, 10.0})
        if (frame > 0)
            Cel(canvas, Star(kCentre + Point{12.0 + frame * 4, 0}.Rotated(turn), 5, 5.5, 2.6, frame * 25),
                kGold, 1);
    Outline(canvas, kDust[0]);
    return canvas;
}

// The first fifth stays clear: the missile itself is under it.
Canvas Exhaust(int frame) {
    constexpr int kNozzle = 18;
    constexpr double kAxis = 11.5;
    Canvas canvas(100, 23);
    const Noise lick{.seed = frame, .cell = 7};
    canvas.Paint(Box(kNozzle, 0, 100 - kNozzle, 23), [&](int x, int y) {
        const double along = (x - kNozzle) / (100.0 - kNozzle);
        const double girth = 11 * std::min(1.0, 0.25 + along * 3.4);
        // The noise is weighted by the distance from the nozzle, so the flame is steady where it
        // leaves and ragged at the tail.
        const double heat = 1.2 - along * 1.12 - std::abs(y + 0.5 - kAxis) / girth +
                            (lick(x * 0.7, y * 2.6) - 0.5) * along * 1.1;
        return heat < 0.15 ? kClear : kFire[1 + static_cast<int>((heat - 0.15) * 5)];
    });
    return canvas;
}

// The band behind the name of a ride: pale in the middle for black text, fraying into fire.
Canvas SpeedBand() {
    constexpr int kWidth = 1024, kMiddle = 129, kHalf = 42;
    const Ramp glow{0xd83c3c, 0xff7c28, 0xffb438, 0xffdc58, 0xfff0a0, 0xfffadc};
    Canvas canvas = Canvas::Tiling(kWidth, 259);
    const Noise streaks{.seed = 3, .cell = 200, .octaves = 2, .period = kWidth};
    canvas.Paint(Box(0, kMiddle - kHalf, kWidth, 2 * kHalf + 1), [&](int x, int y) {
        const double edge = std::abs(y - kMiddle) / static_cast<double>(kHalf);
        // Stretching y by 90 makes the noise change sharply from row to row but slowly along a
        // row, which gives level streaks. Its weight grows from 0.3 in the middle to 0.8 at the
        // edge.
        return glow.At(1 - edge * edge + (streaks(x, y * 90) - 0.5) * (0.3 + edge * 0.5));
    });
    Random random(8);
    const auto streak = [&](double row, double girth, Color color) {
        const Point head{random.Real(0, kWidth), std::round(row)};
        const double length = random.Real(60, 220);
        canvas.Fill(Polygon(Placed({{0, 0}, {12, -girth}, {length, 0}, {12, girth}}, head)), color);
    };
    for (const int side : {-1, 1}) {
        canvas.Fill(Box(0, kMiddle + side * (kHalf + 2) - 1, kWidth, 3), kInk);
        canvas.Fill(Box(0, kMiddle + side * kHalf, kWidth, 1), kWhite);
        for (int i = 0; i < 12; ++i) streak(kMiddle + side * random.Real(16, kHalf - 3), 1.3, kWhite);
        for (int i = 0; i < 12; ++i)
            streak(kMiddle + side * random.Real(kHalf + 4, kHalf + 14), 1.5, glow[1 + i % 4]);
    }
    return canvas;
}

}  // namespace

void AddBlasts(Gallery& gallery) {
    gallery.push_back({"explosion.png", [] { return Strip(17, Explosion); }});
    gallery.push_back({"dust.png", [] { return Strip(4, Dust); }});
    gallery.push_back({"atomlight.png", [] { return Strip(3, Exhaust); }});
    gallery.push_back({"chargeback.png", SpeedBand});
}

}  // namespace art::effects
