#include "kit/noise.h"
#include "scenery/clumps.h"
#include "scenery/world_row.h"
#include "subjects.h"
#include "world4/wood.h"

namespace art {
namespace {

// A layer's file: how tall it is, and which of its rows the game shows at the top of the stage.
struct Layer {
    const char* file;
    Canvas (*view)();
    int height, stage_row;
};

constexpr Layer kLayers[] = {
    {"lvl4bk2.png", wood::Night, 850, 265},     {"lvl4bk6.png", wood::FarMist, 400, -120},
    {"lvl4bk5.png", wood::Fireflies, 400, -88}, {"lvl4bk1-1.png", wood::GiantTrees, 850, 201},
    {"lvl4bk4.png", wood::LowMist, 400, -56},   {"lvl4bk3.png", wood::FallingLeaves, 400, 104},
    {"lvl4bk7.png", wood::Undergrowth, 400, 8}};

Canvas Draw(const Layer& layer) {
    const Canvas view = layer.view();
    return view.Cropped(0, wood::kStageTop - layer.stage_row, view.Width(), layer.height);
}

// The castle against the moon on one side of the title, and the lit tree on the other.
Canvas Row() {
    Canvas view = wood::Night().Cropped(52, 84, kRowWidth, kRowHeight);
    for (int x = 0; x < kRowWidth; x += 7) {
        const double fir = Hash(x, 0);
        PaintFir(view, {x + fir * 5, kRowHeight - 4.0}, 10 + static_cast<int>(fir * 14),
                 {0x2a5070, 0x3a6a84});
    }
    const Canvas trees = wood::GiantTrees();
    view.Draw(trees.Cropped(-80, 102, 330, kRowHeight), 0, 0);
    view.Draw(trees.Cropped(760, 102, 400, kRowHeight), 460, 0);
    view.Draw(wood::Fireflies(), 0, -190);
    view.Draw(wood::Platform(kRowWidth + 60), -30, 1);
    return WorldRow(view, 4, "GOBLIN WOOD", {0x5c3c98, 0x8a5fbf, 0xbc92ec, 0xf0dcff});
}

}  // namespace

void AddWorld4(Gallery& gallery) {
    for (const Layer& layer : kLayers) gallery.push_back({layer.file, [&layer] { return Draw(layer); }});
    gallery.insert(gallery.end(), {{"lvl4platform1.png", [] { return wood::Platform(253); }},
                                   {"lvl4platform2.png", [] { return wood::Platform(573); }},
                                   {"lvl4platform3.png", [] { return wood::Platform(896); }},
                                   {"lvl4.png", Row}});
}

}  // namespace art
