/*
 * Makes the two pickup sprites by different means. The coin is typed out pixel by pixel as one
 * grid, from which six frames of 15 columns are cut at steps of 16, skipping the spacer column
 * between them. The battery is built from masks laid over one another, with its row shading shared
 * by the parts so that they read as one cylinder.
 */
#include "effects/effect_parts.h"
#include "kit/passes.h"

namespace art::effects {
namespace {

// Four frames of spin, then two of the glint that is left when it is taken.
Canvas Coins() {
    // clang-format off
    const Canvas spaced = Grid({
        ".....kkkkk..... ......kkk...... ......kkk...... ......kkk...... .......4....... .......3.......",
        "...kk44443kk... ....kk443kk.... .....k443k..... ....kk444kk.... ...3...w...3... ..3.........3..",
        "..k4w3333333k.. ...k4w33321k... ....kw4321k.... ...k24w3332k... ....3.4w4.3.... ...............",
        "..k433344332k.. ...k4334321k... ....k43221k.... ...k2433432k... .....4www4..... .......4.......",
        ".k43333w13332k. ...k433w121k... ....k43321k.... ...k243w132k... ...44wwwww44... .......w.......",
        ".k43333413332k. ...k4334121k... ....k43221k.... ...k2434132k... .3wwwwwwwwwww3. 3....4www4....3",
        ".k43333413322k. ...k4334121k... ....k33321k.... ...k1334132k... ...44wwwww44... .......w.......",
        ".k33333413221k. ...k3334121k... ....k33221k.... ...k1334122k... .....4www4..... .......4.......",
        "..k333311221k.. ...k3331221k... ....k33221k.... ...k1331122k... ....3.4w4.3.... ...............",
        "..k222222211k.. ...k2222211k... ....k22211k.... ...k1222221k... ...3...w...3... ..3.........3..",
        "...kk11111kk... ....kk111kk.... .....k111k..... ....kk111kk.... .......4....... ...............",
        ".....kkkkk..... ......kkk...... ......kkk...... ......kkk...... ............... .......3.......",
    }, {{'k', 0x3c1810}, {'1', kGold[1]}, {'2', kGold[2]}, {'3', kGold[3]}, {'4', kGold[4]}, {'w', kWhite}});
    // clang-format on
    return Strip(6, [&](int frame) { return spaced.Cropped(frame * 16, 0, 15, 12); });
}

// A glass cell, brim full, between steel caps.
Canvas Battery() {
    Canvas canvas(50, 20);
    const auto drum = [&](const Mask& shape, const Ramp& ramp) {
        // One tone for each of the canvas's 20 rows, looked up by y itself: a taller canvas needs
        // more entries. The tone ignores x, so parts of different heights catch the light on the
        // same rows.
        constexpr int kToneOfRow[] = {2, 2, 2, 3, 4, 4, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 2, 1, 1};
        Cel(canvas, shape, ramp);
        canvas.Paint(shape, [&](int, int y) { return ramp[kToneOfRow[y]]; });
    };
    drum(RoundBox(43, 6, 6, 8, 1.5), kGold);
    // Cells are 8 wide at steps of 7, so neighbours share a column; the last one ends at column
    // 36, under the edge of the red cap drawn later.
    for (int cell = 0; cell < 4; ++cell) drum(Box(8 + cell * 7, 2, 8, 16), kAqua);
    drum(RoundBox(1, 1, 7, 18, 2), kSteel);
    drum(RoundBox(36, 1, 9, 18, 2), kRed);
    canvas.Fill(Cross(40, 9, 2), kWhite);
    canvas.Fill(Box(3, 9, 3, 1), kSteel[0]);
    const Mask bolt = Polygon({{22, 1}, {28, 1}, {24, 8}, {29, 8}, {18, 19.5}, {21, 12}, {16, 12}});
    // The grown copy goes first and leaves an ink edge around the bolt, setting it off from the
    // glass.
    canvas.Fill(bolt.Grown(), kInk);
    Bevel(canvas, bolt, kGold);
    return Outlined(canvas);
}

}  // namespace

void AddPickups(Gallery& gallery) {
    gallery.push_back({"coinmotion.png", Coins});
    gallery.push_back({"battery.png", Battery});
}

}  // namespace art::effects
