/*
 * Places finished pictures and builds up shaded shapes, glass and flames from flat layers. Later
 * fills cover earlier ones, so their order matters.
 */
#include "hero/paint.h"

#include <cmath>

#include "kit/passes.h"

namespace art::hero {

void Pin(Canvas& canvas, const Canvas& picture, Point anchor, Point at) {
    canvas.Draw(picture, std::lround(at.x - anchor.x), std::lround(at.y - anchor.y));
}

void PinOutlined(Canvas& canvas, const Canvas& picture, Point anchor, Point at) {
    const Canvas padded = picture.Cropped(-1, -1, picture.Width() + 2, picture.Height() + 2);
    // The margin shifts the picture by one pixel, so an anchor of {10, 19} becomes {11, 20} and
    // the picture lands where Pin would put it.
    Pin(canvas, Outlined(padded), anchor + Point{1, 1}, at);
}

void Solid(Canvas& canvas, const Mask& shape, const Ramp& ramp, int shadow) {
    canvas.Fill(shape.Grown(), kInk);
    canvas.Fill(shape, ramp[2]);
    canvas.Fill(shape.Rim(0, shadow) | shape.Rim(1, 0), ramp[1]);
    // In whole numbers, a shadow of 3 to 5 makes this band 1 pixel deep.
    canvas.Fill(shape.Rim(0, shadow / 3), ramp[0]);
    canvas.Fill(shape.Rim(0, -1), ramp[3]);
}

void Glaze(Canvas& canvas, const Mask& pane) {
    // The tint goes only where the canvas is still empty, so draw what is behind the glass first.
    canvas.Fill(pane - canvas.Silhouette(), kPlasma[2].WithAlpha(0.3));
    canvas.Fill(pane.Grown() - pane, kInk);
    canvas.Fill(pane - pane.Shrunk(), kPlasma[2]);
    canvas.Fill((pane - pane.Shrunk()) & pane.Rim(-1, -1), kPlasma[3]);
}

Mask Twinkle(Point centre, int reach) {
    const int x = std::lround(centre.x), y = std::lround(centre.y), heart = reach / 3;
    return Cross(x, y, reach) | Cross(x, y, heart, heart);
}

void Flame(Canvas& canvas, Point nozzle, double radius, Point tip, const Ramp& heat) {
    for (int tone = 0; tone < heat.Size(); ++tone) {
        const double size = 1 - static_cast<double>(tone) / (heat.Size() + 0.5);
        const Point reach = (tip - nozzle) * size, end = nozzle + reach;
        // This divides by the length of the flame, so the tip must not lie on the nozzle.
        const Point side = reach.Rotated(90) * (radius * size / reach.Length());
        const Point belly = nozzle + reach * 0.25, waist = nozzle + reach * 0.6;
        canvas.Fill(Blob({nozzle + side * 0.7, belly + side, waist + side * 0.6, end, end, waist - side * 0.6,
                          belly - side, nozzle - side * 0.7}),
                    heat[tone]);
    }
}

}  // namespace art::hero
