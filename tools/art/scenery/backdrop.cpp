#include "scenery/backdrop.h"

namespace art {

Canvas LayerFile(const Canvas& view, int height, int centre_y) {
    constexpr int kStageTop = 20;
    const int top = kStageTop + centre_y - height / 2;
    Canvas file(view.Width(), height);
    file.Paint(file.Whole(),
               [&](int x, int y) { return view.Get(x, std::clamp(top + y, 0, view.Height() - 1)); });
    return file;
}

void DrawCentred(Canvas& canvas, const Canvas& picture, int x, int y) {
    canvas.Draw(picture, x - picture.Width() / 2, y - picture.Height() / 2);
}

}  // namespace art
