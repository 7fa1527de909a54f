/*
 * Cuts layer files out of full-height views and queues them, like the platforms, as functions that
 * draw when called.
 */
#include "scenery/backdrop.h"

namespace art {
namespace {

Canvas LayerFile(const Layer& layer) {
    constexpr int kStageTop = 20;
    const Canvas view = layer.view();
    // A height of 400 centred on row 160 gives -20, so the clamp below repeats row 0 in the first
    // 20 rows.
    const int top = kStageTop + layer.centre_y - layer.height / 2;
    Canvas file(view.Width(), layer.height);
    file.Paint(file.Whole(),
               [&](int x, int y) { return view.Get(x, std::clamp(top + y, 0, view.Height() - 1)); });
    return file;
}

}  // namespace

void AddLayers(Gallery& gallery, std::initializer_list<Layer> layers) {
    // Captured by copy, since the list may be gone by the time the function runs.
    for (const Layer& layer : layers) gallery.push_back({layer.file, [layer] { return LayerFile(layer); }});
}

void AddPlatforms(Gallery& gallery, const std::string& stem, Canvas (*draw)(int width),
                  std::array<int, 3> widths) {
    int kind = 0;
    for (const int width : widths)
        gallery.push_back({stem + std::to_string(++kind) + ".png", [=] { return draw(width); }});
}

void DrawCentred(Canvas& canvas, const Canvas& picture, int x, int y) {
    canvas.Draw(picture, x - picture.Width() / 2, y - picture.Height() / 2);
}

}  // namespace art
