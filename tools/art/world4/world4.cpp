/*
 * Hands the pictures of the wood to the gallery and puts together its title row from the same
 * layers. The layers go in as functions, while Row calls them itself and crops the results, so a
 * change to a layer also shows in the title.
 */
#include "kit/noise.h"
#include "scenery/clumps.h"
#include "scenery/world_row.h"
#include "subjects.h"
#include "world4/wood.h"

namespace art {
namespace {

using namespace wood;

// The castle against the moon on one side of the title, and the lit tree on the other.
Canvas Row() {
    Canvas view = Night().Cropped(52, 84, kRowWidth, kRowHeight);
    for (int x = 0; x < kRowWidth; x += 7) {
        const double fir = Hash(x, 0);
        DrawFir(view, {x + fir * 5, kRowHeight - 4.0}, 10 + static_cast<int>(fir * 14), {0x2a5070, 0x3a6a84});
    }
    const Canvas trees = GiantTrees();
    // The crop begins 80 columns left of the layer, so the giant at 70 appears at column 150; the
    // next one brings the giant at 905 to column 605.
    view.Draw(trees.Cropped(-80, 102, 330, kRowHeight), 0, 0);
    view.Draw(trees.Cropped(760, 102, 400, kRowHeight), 460, 0);
    view.Draw(Fireflies(), 0, -190);
    // The extra 60 columns push both empty ends of the platform out of the picture, with 5 columns
    // of stone to spare on each side.
    view.Draw(Platform(kRowWidth + 60), -30, 1);
    return WorldRow(view, 4, "GOBLIN WOOD", {0x5c3c98, 0x8a5fbf, 0xbc92ec, 0xf0dcff});
}

}  // namespace

void AddWorld4(Gallery& gallery) {
    AddLayers(gallery, {{"lvl4bk2.png", Night, 850, 160},
                        {"lvl4bk6.png", FarMist, 400, 320},
                        {"lvl4bk5.png", Fireflies, 400, 288},
                        {"lvl4bk1-1.png", GiantTrees, 850, 224},
                        {"lvl4bk4.png", LowMist, 400, 256},
                        {"lvl4bk3.png", FallingLeaves, 400, 96},
                        {"lvl4bk7.png", Undergrowth, 400, 192}});
    AddPlatforms(gallery, "lvl4platform", Platform, {253, 573, 896});
    gallery.push_back({"lvl4.png", Row});
}

}  // namespace art
