/*
 * Paints solids in flat bands by filling a whole shape in a dark tone and then ever smaller parts
 * of it in lighter ones. Contours are drawn before the shape, since they depend on what the canvas
 * already holds around it.
 */
#include "kit/cartoon.h"

#include <cmath>

namespace art::cartoon {
namespace {

void Contour(Canvas& canvas, const Mask& shape, Color line) {
    // The ring lies just outside the shape. Where the canvas is not fully opaque the shader
    // returns clear, which Paint leaves without effect.
    canvas.Paint(shape.Grown() - shape,
                 [&](int x, int y) { return canvas.Get(x, y).a == 255 ? line : kClear; });
}

int Whole(double coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

}  // namespace

void Cel(Canvas& canvas, const Mask& shape, const Ramp& ramp, int depth) {
    Contour(canvas, shape, ramp[0]);
    const int across = (depth + 1) / 2;
    // A pixel is in the body if the one `across` to the right and `depth` down is also in the
    // shape. Depth 2 gives a shadow 1 pixel wide at the right and 2 at the bottom.
    const Mask body = shape & shape.Moved(-across, -depth);
    const Mask light = body & body.Moved(-depth - 1, -depth - 1);
    canvas.Fill(shape, ramp[1]);
    canvas.Fill(body, ramp[2]);
    // Besides the inner light, the body's top edge is lit, except where no body pixel follows on
    // the right.
    canvas.Fill(light | (body & shape.Rim(0, -1) & body.Moved(-1, 0)), ramp[3]);
}

Ramp InShadow(const Ramp& ramp) {
    // Each tone moves up one place and the gleam drops out, so the body (2) takes the old shadow
    // (1).
    return {ramp[0], Mix(ramp[0], ramp[1], 0.5), ramp[1], ramp[2], ramp[3]};
}

void Stick(Canvas& canvas, const Canvas& picture, Point corner, Color contour) {
    const int left = Whole(corner.x), top = Whole(corner.y);
    Contour(canvas, picture.Silhouette().Moved(left, top), contour);
    canvas.Draw(picture, left, top);
}

Mask Dot(Point at) {
    return Box(Whole(at.x), Whole(at.y), 1, 1);
}

Mask Star(Point centre, int points, double outer, double inner, double degrees) {
    return Polygon(Placed(StarCorners(points, outer, inner), centre, degrees));
}

void Twinkle(Canvas& canvas, Point centre, int reach, Color light) {
    const int x = Whole(centre.x), y = Whole(centre.y);
    canvas.Fill(Cross(x, y, reach), light);
    // The divisions are whole: reach 4 adds a 3 by 3 block, and below 4 there is only the thin
    // cross.
    if (reach >= 4) canvas.Fill(Cross(x, y, reach / 3, 1) | Dot(centre).Grown(reach / 4), light);
    canvas.Fill(Cross(x, y, reach / 2) | Dot(centre).Grown(reach / 5), kWhite);
}

void Puff(Canvas& canvas, Point centre, double radius, const Ramp& ramp) {
    const Mask ball = Disc(centre, radius);
    // The direction has length 1, so the factors below are shares of the radius. The shifted discs
    // reach past the ball (0.25 + 0.95 = 1.2), hence the intersections.
    const Point lightward = Point{-0.6, -0.8} * radius;
    canvas.Fill(ball, ramp[1]);
    canvas.Fill(ball & Disc(centre + lightward * 0.25, radius * 0.95), ramp[2]);
    canvas.Fill(ball & Disc(centre + lightward * 0.4, radius * 0.62), ramp[3]);
}

}  // namespace art::cartoon
