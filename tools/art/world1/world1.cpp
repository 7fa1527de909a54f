/*
 * Puts World 1 together: composes the sky and the picture for its row, then adds the layers,
 * platforms, foreground and row to the gallery under their file names. The gallery is handed the
 * drawing functions themselves.
 */
#include "scenery/crags.h"
#include "scenery/world_row.h"
#include "subjects.h"
#include "world1/space.h"

namespace art {
namespace {

using namespace space;

Canvas Sky() {
    Canvas view = Nebula(kViewHeight, {230, 128}, 0.42);
    ScatterStars(view, 900, 240);
    return view;
}

Canvas Row() {
    Canvas view = Nebula(kRowHeight, {420, 50}, 0.3);
    ScatterStars(view, 260, kRowHeight);
    DrawCentred(view, RingedPlanet(26), 596, 30);
    // Remainders of x stand in for random numbers, so the range is the same on each run. At x = 38
    // the crag is 7 + 12 = 19 high and shifted by 3.
    for (int x = 0; x < kRowWidth; x += 19) {
        const double height = 7 + x % 13;
        DrawCrag(view, {{x + x % 7 + 0.0, kRowHeight - height}, height, 1.7, 0.3, x}, kFarRange);
    }
    DrawCentred(view, WheelStation(30), 278, 31);
    for (const int x : {60, 150, 700, 800}) DrawCentred(view, Asteroid(5 + x % 7, x), x, 14 + x % 19);
    // The lettering comes last, over the finished picture.
    return WorldRow(view, 1, "DEEP SPACE", kCyan);
}

}  // namespace

void AddWorld1(Gallery& gallery) {
    AddLayers(gallery, {{"lvl1bk5.png", Sky, 850, 192},
                        {"lvl1bk4.png", DriftingStars, 850, 96},
                        {"lvl1bk3.png", Planets, 850, 160},
                        {"lvl1bk2.png", Highlands, 435, 160},
                        {"lvl1bk1.png", NearCrags, 850, 32},
                        {"lvl1bk0.png", Wreckage, 435, 160}});
    AddPlatforms(gallery, "platform", Deck, {196, 448, 700});
    gallery.push_back({"lvl1foreground.png", Satellite});
    gallery.push_back({"lvl1.png", Row});
}

}  // namespace art
