
/*
 * Draws scenery made of digits and light: columns of falling bits, a view of towers in the rain,
 * and a packet of cubes trailing streaks. Both pictures are layered from the back, with haze and
 * towers before the rain, and streaks and bits before the cubes. Each has its own fixed seed.
 */
#include "kit/font.h"
#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/backdrop.h"
#include "world5/machine.h"

namespace art::machine {
namespace {

// A cube with glowing edges and a grid on each face, seen corner-on and turned by `degrees`.
void DrawCube(Canvas& canvas, Point centre, double radius, double degrees) {
    Mask edges;
    for (int face = 0; face < 3; ++face) {
        // The three faces meet at the centre, each spanned by two edges 120 degrees apart. Such
        // edges add up to one of the same length, so the outline is a regular hexagon.
        const Point a = Point{0, radius}.Rotated(degrees + 120 * face), b = a.Rotated(120);
        const Points corners{centre, centre + a, centre + a + b, centre + b, centre};
        const int tone = (face + 1) % 3;
        canvas.Fill(Polygon(corners), kPhosphor[tone]);
        // A radius of 26 gives 4 cells and so 3 lines each way; a radius of 7 gives 1 cell and no
        // lines.
        const int cells = static_cast<int>(radius / 6);
        for (int line = 1; line < cells; ++line) {
            const Point along_a = centre + a * (1.0 * line / cells),
                        along_b = centre + b * (1.0 * line / cells);
            canvas.Fill(Line({along_a, along_a + b}) | Line({along_b, along_b + a}), kPhosphor[tone + 1]);
        }
        edges = edges | Line(corners, 1.3);
    }
    // The edges wait until all the faces are filled, or a later face would cover part of an
    // earlier one's edge.
    canvas.Fill(edges.Grown(), kPhosphor[3].WithAlpha(0.35));
    canvas.Fill(edges, kPhosphor[4]);
}

}  // namespace

void DrawRain(Canvas& canvas, int x, int head, int digits, bool large, const Ramp& light) {
    const int pitch = large ? 9 : 7;
    for (int digit = 0; digit < digits; ++digit) {
        // The head, which is the lowest digit, takes tone 5, so `light` needs six tones. The rest
        // fade upward: the sixth digit of ten gets 0.72 - 0.25 = 0.47.
        const Color tone = digit == 0 ? light[5] : light.At(0.72 - 0.5 * digit / digits);
        canvas.Draw(Bit(Hash(x, digit, head) < 0.5, large, tone), x, head - pitch * digit);
    }
}

Canvas Downpour() {
    constexpr int kWidth = 375;
    Canvas view = BlankView(kWidth);
    // A haze at the height of the slabs, for dark figures to stand out against.
    view.Paint(view.Whole(), [](int x, int y) {
        const Ramp haze{kClear, kDeep[3].WithAlpha(0.12), kDeep[3].WithAlpha(0.24), kDeep[3].WithAlpha(0.36),
                        kDeep[3].WithAlpha(0.48)};
        // The haze is fullest around row 215 and reaches 0 about 101 rows above and below it.
        return haze.Dithered(1.1 - std::abs(y - 215) / 92.0, x, y, 0.7);
    });
    DrawTower(view, {70, 150, 316, 15}, kDeep);
    DrawTower(view, {196, 196, 316, 19}, kDeep);
    DrawTower(view, {300, 172, 316, 12}, kDeep);
    Random random(51);
    for (int x = 4; x < kWidth - 8; x += random.Int(19, 33)) {
        const bool large = random.Chance(0.5);
        // The cap uses the larger pitch of 9: a head at row 90 gets 7 digits, the topmost at row
        // 36 or lower.
        const int head = random.Int(90, 270), digits = std::min(random.Int(9, 17), (head - 20) / 9);
        DrawRain(view, x, head, digits, large, large ? kPhosphor : kPhosphor.Toward(kPhosphor[0], 0.3));
    }
    return view;
}

Canvas Packet() {
    Canvas packet(140, 60);
    Random random(52);
    for (int y = 12; y < 50; y += 3) {
        // The streaks are longest at row 30 and at least 26 columns long at the outer rows, so the
        // division by `length` holds. The longest ends at column 137 of 140.
        const int length = 104 - 3 * std::abs(y - 30) - random.Int(0, 24);
        // Streaks break up in blocks of six columns, more often toward the tail: at three quarters
        // of the length the hash must pass 0.6.
        for (int x = 0; x < length; ++x)
            if (Hash(x / 6, y) > x * 0.8 / length)
                packet.Set(34 + x, y, kPhosphor.At(0.7 - 0.5 * x / length));
    }
    // Even bits rise from row 50 and odd ones sink from row 5, so the two lines draw together
    // while their tone falls from 5 to 2.
    for (int bit = 0; bit < 7; ++bit)
        packet.Draw(Bit(bit % 3 == 1, true, kPhosphor[5 - bit / 2]), 54 + 11 * bit,
                    bit % 2 ? 3 + 2 * bit : 50 - 2 * bit);
    DrawCube(packet, {108, 28}, 7, 50);
    DrawCube(packet, {76, 33}, 12, -8);
    DrawCube(packet, {30, 30}, 26, 16);
    return packet;
}

}  // namespace art::machine
