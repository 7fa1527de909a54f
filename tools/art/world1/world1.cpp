#include "scenery/backdrop.h"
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
    for (int x = 0; x < kRowWidth; x += 19) {
        const double height = 7 + x % 13;
        DrawCrag(view, {{x + x % 7 + 0.0, kRowHeight - height}, height, 1.7, 0.3, x}, kFarRange);
    }
    DrawCentred(view, WheelStation(30), 278, 31);
    for (const int x : {60, 150, 700, 800}) DrawCentred(view, Asteroid(5 + x % 7, x), x, 14 + x % 19);
    return WorldRow(view, 1, "DEEP SPACE", kCyan);
}

}  // namespace

void AddWorld1(Gallery& gallery) {
    gallery.push_back({"lvl1bk5.png", [] { return LayerFile(Sky(), 850, 192); }});
    gallery.push_back({"lvl1bk4.png", [] { return LayerFile(DriftingStars(), 850, 96); }});
    gallery.push_back({"lvl1bk3.png", [] { return LayerFile(Planets(), 850, 160); }});
    gallery.push_back({"lvl1bk2.png", [] { return LayerFile(Highlands(), 435, 160); }});
    gallery.push_back({"lvl1bk1.png", [] { return LayerFile(NearCrags(), 850, 32); }});
    gallery.push_back({"lvl1bk0.png", [] { return LayerFile(Wreckage(), 435, 160); }});
    gallery.push_back({"platform1.png", [] { return Deck(196); }});
    gallery.push_back({"platform2.png", [] { return Deck(448); }});
    gallery.push_back({"platform3.png", [] { return Deck(700); }});
    gallery.push_back({"lvl1foreground.png", Satellite});
    gallery.push_back({"lvl1.png", Row});
}

}  // namespace art
