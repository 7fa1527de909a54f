/*
 * Hands the world's pictures to the gallery as named functions, and composes its row from the same
 * parts. Row paints from back to front: sky, rain, towers, then the processor.
 */
#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/backdrop.h"
#include "scenery/world_row.h"
#include "subjects.h"
#include "world5/machine.h"

namespace art {
namespace {

using namespace machine;

Canvas Row() {
    Canvas view(kRowWidth, kRowHeight);
    Gradient(view, view.Whole(), {0x000000, kPhosphor[0], kPhosphor[1], kPhosphor[2]}, 0, 80, 0.8);
    Random random(55);
    for (int x = 3; x < kRowWidth; x += random.Int(8, 16))
        DrawRain(view, x, random.Int(16, 70), 7, false, kPhosphor.Toward(0x000000, 0.45));
    // The tower at 272 rises highest, to row 4, and keeps the green; the other multiples of 16, at
    // 160, 240 and 304, take the bluer shades.
    for (const int x : {40, 100, 160, 240, 272, 304, 700, 760, 820})
        DrawTower(view, {x, x == 272 ? 4 : 14 + x % 9, 110, 12}, x % 16 == 0 && x != 272 ? kDeep : kPhosphor);
    DrawCore(view, {600, 32}, 22);
    return WorldRow(view, 5, "THE MACHINE", {kPhosphor[2], kPhosphor[3], kPhosphor[5], kPhosphor[6]});
}

}  // namespace

void AddWorld5(Gallery& gallery) {
    AddLayers(gallery, {{"lvl5bk2.5.png", Mainboard, 300, 16},
                        {"lvl5bk3.5.png", Downpour, 300, 150},
                        {"lvl5bk4.5.png", Skyline, 300, 336}});
    AddPlatforms(gallery, "lvl5platform", Slab, {198, 448, 700});
    gallery.push_back({"lvl5foreground.png", Packet});
    gallery.push_back({"lvl5.png", Row});
}

}  // namespace art
