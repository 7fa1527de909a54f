#include "kit/passes.h"
#include "scenery/world_row.h"
#include "subjects.h"
#include "world3/country.h"

namespace art {
namespace {

// The windmill on one side of the title and the village on the other, under the snowy peaks.
Canvas Row() {
    Canvas view(kRowWidth, kRowHeight);
    view.Draw(country::Sky().Cropped(0, 400, kRowWidth, kRowHeight), 0, 0);
    view.Draw(country::Mountains().Cropped(190, 34, kRowWidth, kRowHeight), 0, 0);
    view.Draw(country::Farmland().Cropped(118, 72, kRowWidth, kRowHeight), 0, 0);
    return WorldRow(view, 3, "SUNNY VALE", {0x2f7d46, 0x7ccb4e, 0xb4ea5c, 0xf6ffd0});
}

}  // namespace

void AddWorld3(Gallery& gallery) {
    gallery.insert(gallery.end(), {{"lvl3back5.png", country::Sky},
                                   {"lvl3back4.png", country::FarRange},
                                   {"lvl3back3.png", country::Mountains},
                                   {"lvl3back2.png", country::Farmland},
                                   {"lvl3back1.png", country::Clouds},
                                   {"lvl3platform1.png", [] { return country::Platform(196); }},
                                   {"lvl3platform2.png", [] { return country::Platform(448); }},
                                   {"lvl3platform3.png", [] { return country::Platform(700); }},
                                   {"platformlvl3.png", country::GroundStrip},
                                   {"lvl3foreground.png", country::Foxgloves},
                                   {"lvl3.png", Row}});
}

}  // namespace art
