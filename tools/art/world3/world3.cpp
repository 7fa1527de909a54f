
#include "kit/passes.h"
#include "scenery/clumps.h"
#include "scenery/world_row.h"
#include "subjects.h"
#include "world3/country.h"

namespace art {
namespace {

using namespace country;

// The village on one side of the title and the windmill on the other, over a strip of turf.
Canvas Row() {
    Canvas view = Sky().Cropped(0, 410, kRowWidth, kRowHeight);
    view.Draw(Mountains().Cropped(150, 38, kRowWidth, kRowHeight), 0, 0);
    view.Draw(Farmland().Cropped(455, 82, kRowWidth, kRowHeight), 0, 0);
    DrawWindmill(view, 596, 54, 0.56);
    DrawCottage(view, 622, 54);
    // A dark apple tree, for the white back arrow to stand against.
    view.Fill(Limb({207, 56}, 4, {205, 40}, 2.5), 0x4e2d24);
    DrawCrown(view, {{204, 27}, 30, 21}, 9, {0x17472f, 0x1f5f40, 0x2f7d46, 0x4fa83f},
              {2.2, 1.5, 0.4, 0.4, 0.1});
    for (const Point apple : Points{{183, 22}, {196, 12}, {214, 14}, {226, 27}, {222, 38}, {188, 39}})
        Bevel(view, Disc(apple, 1.8), {0x9c2a3c, 0xe8483c, 0xff9070});
    view.Draw(GroundStripWithoutPath(), 0, 28);
    return WorldRow(view, 3, "APPLE HILLS", {0x2f7d46, 0x7ccb4e, 0xb4ea5c, 0xf6ffd0});
}

}  // namespace

void AddWorld3(Gallery& gallery) {
    gallery.push_back({"lvl3back5.png", Sky});
    gallery.push_back({"lvl3back4.png", FarRange});
    gallery.push_back({"lvl3back3.png", Mountains});
    gallery.push_back({"lvl3back2.png", Farmland});
    gallery.push_back({"lvl3back1.png", Clouds});
    AddPlatforms(gallery, "lvl3platform", Platform, {196, 448, 700});
    gallery.push_back({"platformlvl3.png", GroundStrip});
    gallery.push_back({"lvl3foreground.png", Foxgloves});
    gallery.push_back({"lvl3.png", Row});
}

}  // namespace art
