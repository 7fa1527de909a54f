
#include "scenery/world_row.h"
#include "subjects.h"
#include "world3/country.h"

namespace art {
namespace {

// The village on one side of the title and the windmill on the other, over a strip of turf.
Canvas Row() {
    Canvas view = country::Sky().Cropped(0, 410, kRowWidth, kRowHeight);
    view.Draw(country::Mountains().Cropped(150, 38, kRowWidth, kRowHeight), 0, 0);
    view.Draw(country::Farmland().Cropped(455, 82, kRowWidth, kRowHeight), 0, 0);
    country::PaintWindmill(view, 596, 54, 0.56);
    country::PaintCottage(view, 622, 54);
    view.Draw(country::GroundStrip(), 0, 28);
    return WorldRow(view, 3, "APPLE HILLS", {0x2f7d46, 0x7ccb4e, 0xb4ea5c, 0xf6ffd0});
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
