#include "kit/font.h"
#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/backdrop.h"
#include "world5/machine.h"

namespace art::machine {

Canvas Bit(bool one, bool large, Color color) {
    const Legend legend{{'#', color}};
    if (!large)
        return one ? Grid({".#.", "##.", ".#.", ".#.", "###"}, legend)
                   : Grid({".#.", "#.#", "#.#", "#.#", ".#."}, legend);
    return one ? Grid({"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}, legend)
               : Grid({".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, legend);
}

void DrawRain(Canvas& canvas, int x, int head, int digits, bool large, const Ramp& light) {
    const int pitch = large ? 9 : 7;
    for (int digit = 0; digit < digits; ++digit) {
        const Color tone = digit == 0 ? light[6] : light.At(0.72 - 0.56 * digit / digits);
        canvas.Draw(Bit(Hash(x, digit, head) < 0.5, large, tone), x, head - pitch * digit);
    }
}

Canvas Downpour() {
    constexpr int kWidth = 375;
    Canvas view = BlankView(kWidth);
    DrawTower(view, {70, 150, 316, 15}, kDeep);
    DrawTower(view, {196, 196, 316, 19}, kDeep);
    DrawTower(view, {300, 172, 316, 12}, kDeep);
    Random random(51);
    for (int x = 4; x < kWidth - 8; x += random.Int(19, 33)) {
        const bool large = random.Chance(0.5);
        const int head = random.Int(90, 270), digits = std::min(random.Int(9, 17), (head - 20) / 9);
        DrawRain(view, x, head, digits, large, large ? kPhosphor : kPhosphor.Toward(kPhosphor[0], 0.3));
    }
    return view;
}

Canvas Packet() {
    Canvas packet(140, 60);
    Random random(52);
    for (int y = 17; y < 45; y += 3) {
        const int length = 76 - 3 * std::abs(y - 30) - random.Int(0, 16);
        for (int x = 0; x < length; ++x)
            if (Hash(x / 5, y) > x * 0.8 / length)
                packet.Set(62 + x, y, kPhosphor.At(0.7 - 0.5 * x / length));
    }
    for (int bit = 0; bit < 6; ++bit)
        packet.Draw(Bit(bit % 2, true, kPhosphor[5 - bit / 2]), 66 + 11 * bit, bit % 2 ? 6 + bit : 48 - bit);
    const Mask shell = Polygon({{3, 30}, {17, 14}, {70, 14}, {62, 30}, {70, 46}, {17, 46}});
    packet.Fill(shell.Grown(2), kPhosphor[3].WithAlpha(0.3));
    Bevel(packet, shell, {kPhosphor[2], kPhosphor[3], kPhosphor[4]});
    packet.Fill(shell.Shrunk(2), kPhosphor[0]);
    packet.Paint(shell.Shrunk(3), [](int, int y) { return kPhosphor[y % 2]; });
    packet.Paint(Lettering("101", 14, 23, 2), [](int, int y) { return kPhosphor[4 - y % 2]; });
    return packet;
}

}  // namespace art::machine
