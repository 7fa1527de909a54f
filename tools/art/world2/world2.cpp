/*
 * Lists the images of the desert world with the functions that draw them, and composes its picture
 * for the world select. That picture reuses the painters of the full layers at a smaller size,
 * from the sky forward.
 */
#include "kit/passes.h"
#include "scenery/world_row.h"
#include "subjects.h"
#include "world2/desert.h"

namespace art {
namespace {

using namespace desert;

Canvas Row() {
    constexpr int kFoot = kRowHeight;
    constexpr Mesa kMesas[] = {{30, 60, 24, kFoot},
                               {130, 30, 30, kFoot},
                               {196, 8, 28, kFoot},
                               {650, 44, 22, kFoot},
                               {770, 50, 28, kFoot}};
    Canvas view(kRowWidth, kRowHeight);
    Gradient(view, view.Whole(), kSky, -14, kRowHeight, 0.5);
    DrawSun(view, {590, 42}, 31);
    for (const int x : {90, 330, 530, 720}) DrawCloud(view, {x + 0.0, 10.0 + x % 7}, 90, 1);
    DrawFlock(view, 566, 42);
    // Remainders of the column vary the far mesas without a table: x = 87 gives a width of 20 + 13
    // and a top of 48 + 2.
    for (int x = 0; x < kRowWidth; x += 87) DrawMesa(view, {x, 20 + x % 37, 48 + x % 5, kFoot}, kFarMesa);
    // Mixing the rock a quarter of the way toward a sky tone sets these mesas back behind the
    // saguaros.
    const Ramp rock = kMesa.Toward(kSky[1], 0.25);
    for (const Mesa& mesa : kMesas) DrawMesa(view, mesa, rock);
    DrawArch(view, 238, kFoot, 0.5, rock);
    // Heights come to 20 to 26, too small for DrawSaguaro to add ribs.
    for (const int x : {110, 226, 562, 622, 740})
        DrawSaguaro(view, {x + 0.5, kFoot}, 20 + x % 11, {kSky[0], kSky[1], kSky[2], kSky[3]});
    return WorldRow(view, 2, "SUNDOWN MESA", kSand);
}

}  // namespace

// Bare names such as Sky and Dunes come from the desert namespace. The functions are handed over
// uncalled.
void AddWorld2(Gallery& gallery) {
    AddLayers(gallery, {{"lvl2bk5.png", Sky, 500, 64},
                        {"lvl2bk4.png", Horizon, 500, 256},
                        {"lvl2bk3.png", Mesas, 500, 240},
                        {"lvl2bk2.png", Dunes, 500, 224},
                        {"lvl2bk1.png", River, 154, 288}});
    AddPlatforms(gallery, "lvl2platform", SandstoneStack, {196, 448, 700});
    gallery.push_back({"platformlvl2.png", GroundStrip});
    gallery.push_back({"lvl2foreground.png", NearCactus});
    gallery.push_back({"lvl2.png", Row});
}

}  // namespace art
