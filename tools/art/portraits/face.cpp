/*
 * Paints a face from short path strings. DrawFeatures sets up a pen for each eye and the mouth
 * from the person's Features, then paints the lids, brows, lips and gaze of the Expression over a
 * head that must already be there. An empty lower lid or lip selects the shorter drawing of a shut
 * eye or mouth. DrawFeatures does not apply WithJaw: the head's outline has to be drawn through it
 * with the same mouth, so that the chin drops to match.
 */
#include "portraits/face.h"

#include <cmath>
#include <string>

namespace art::portraits {
namespace {

constexpr Color kWhite{0xfffaf0}, kWhiteShade{0xc4b8cc}, kLash{0x1e0e1a};
constexpr Color kThroat{0x4a1226}, kTongue{0xd0505c}, kTongueLight{0xf08484};
constexpr Tones kWater{0x24508c, 0x3c78b8, 0x62b4ec, 0xa8e4ff, 0xd8f6ff, 0xffffff};

// The upper path runs left to right and the lower one back again, so joined they go once round the
// shape. The added marks fall on the two corners where the paths meet.
Mask Between(const Pen& pen, Path upper, Path lower) {
    return pen.Area(std::string(upper) + "! " + std::string(lower) + "!");
}

// The glint stays on the side of the light however the eye is mirrored.
void DrawIris(const Pen& pen, const Ramp& tones) {
    const Mask iris = pen.Oval({}, 5, 6);
    pen.Fill(iris, tones[0]);
    const Pen inside = pen.Within(iris.Shrunk());
    inside.Fill(pen.Oval({0, 2.5}, 5, 5), tones[1]);
    inside.Fill(pen.Oval({0, 5}, 3.2, 2.6), tones[2]);
    if (pen.Scale() > 1.6)
        inside.Line("-2.4,1.6 -3.8,2.6 | -1.2,2.8 -1.8,4.4 | 0.6,3 0.9,4.8 | 2.2,2 3.4,3.2", tones[1]);
    pen.Fill(pen.Oval({0, -0.4}, 2.3, 3), kLash);
    const Point centre = pen.OnCanvas({});
    // A whole number of pixels: 2 at scale 1, 4 at scale 2.
    const int glint = static_cast<int>(2.3 * pen.Scale() + 0.35);
    const Point corner = centre + Point{-2.4, -2.6} * pen.Scale();
    inside.Fill(RoundBox(std::lround(corner.x), std::lround(corner.y), glint, glint, glint / 2.0), kWhite);
    if (pen.Scale() > 1.6) pen.Fill(Disc(centre + Point{2.4, 2} * pen.Scale(), 0.7 * pen.Scale()), kWhite);
}

void DrawEye(const Pen& pen, const Eye& eye, Point gaze, const Features& features) {
    const Tones& skin = features.skin;
    if (eye.lower.empty()) {
        pen.Line(eye.crease, skin.shade);
        pen.Fill(pen.Brush(eye.upper, {1, 2.8, 1.2}), kLash);
        return;
    }
    pen.Fill(Between(pen, eye.crease, "10,0 -9,2"), Mix(skin.base, skin.shade, 0.5));
    if (pen.Scale() > 0.7) pen.Line(eye.crease, skin.shade);
    const Mask ball = Between(pen, eye.upper, eye.lower);
    pen.Fill(ball.Grown(), skin.shade);
    pen.Fill(ball.Grown() & pen.Area("3,-4! 14,-4! 14,9! 3,9!"), skin.deep);
    pen.Fill(ball, kWhite);
    pen.Fill(pen.Edge(ball, {0, -2.6}), kWhiteShade);
    DrawIris(pen.Within(ball).Placed({gaze, eye.iris, 0, false, 1}), features.iris);
    pen.Fill(pen.Brush(eye.upper, {0.8, 2.1, 1.7}), kLash);
}

void DrawMouth(const Pen& pen, const Mouth& mouth, const Features& features) {
    const Tones& skin = features.skin;
    const Path bottom = mouth.lower.empty() ? mouth.upper : mouth.lower;
    const auto under = [&](double drop, double squeeze) {
        return pen.Placed({{0, drop}, 1, 0, false, squeeze});
    };
    const Pen middle = pen.Within(pen.Area("-5,-4! 8,-4! 8,30! -5,30!"));
    middle.Fill(under(5.2, 0.9).Brush(bottom, {0.4, 1.8, 0.4}), skin.shade);
    under(2, 0.85).Stroke(bottom, 3.6, features.lip);
    pen.Line(mouth.creases, skin.shade);
    if (mouth.lower.empty()) {
        under(-1.2, 0.8).Stroke(mouth.upper, 2.2, skin.shade);
        pen.Stroke(mouth.upper, 1.4, skin.line);
        return;
    }
    const Mask opening = Between(pen, mouth.upper, mouth.lower);
    const Pen inside = pen.Solid(opening, {.line = skin.line, .base = kThroat});
    // These paths run past the lips, as kGrin's teeth start at row -8 above a lip no higher than
    // -6, so they have to be painted through the opening's pen.
    const Mask tongue = pen.Area(mouth.tongue), teeth = pen.Area(mouth.teeth);
    inside.Fill(tongue, kTongue);
    inside.Fill(pen.Edge(tongue, {-1, -1}), kTongueLight);

    inside.Fill(teeth, kWhite);
    inside.Fill(teeth & (pen.Edge(opening, {2, 0}) | pen.Edge(opening, {-1, 0})), kWhiteShade);
    inside.Line(mouth.bite, kWhiteShade);
}

}  // namespace

void DrawFeatures(const Pen& head, const Features& features, const Expression& expression) {
    const Pen near = head.Placed(features.near_eye), far = head.Placed(features.far_eye);
    // The near eye's inner corner is on its left, so looking the way the head is turned means a
    // negative x there: a gaze of 2.5 becomes -2.5. The far eye takes it unchanged and so needs a
    // mirrored placement.
    DrawEye(near, expression.near_eye, {-expression.gaze.x, expression.gaze.y}, features);
    DrawEye(far, expression.far_eye, expression.gaze, features);
    const Taper brow{features.brow_width * 0.9, features.brow_width, 1};
    head.Fill(near.Brush(expression.near_brow, brow) | far.Brush(expression.far_brow, brow), features.brow);
    DrawMouth(head.Placed(features.mouth), expression.mouth, features);
}

Pen WithJaw(const Pen& head, double lip, const Mouth& mouth) {
    constexpr double kStretchedRows = 16;
    // The lambda copies lip and drop because the pen outlives this call. With a jaw of 6, a row 8
    // below the lip moves down by 3, and rows 16 or more below it by the full 6.
    return head.Warped([lip, drop = mouth.jaw](Point p) {
        return Point{p.x, p.y + drop * std::clamp((p.y - lip) / kStretchedRows, 0.0, 1.0)};
    });
}

void DrawSweat(const Pen& pen) {
    const Pen drop = pen.Solid("0,-7! 3,-0.5 3,3 0,4.6 -3,3 -3,-0.5", kWater);
    drop.Fill("2,-3! 5,0 3,6 -3,5! 1,2", kWater.shade);
    drop.Line("-1,-1.5 -1.5,1.5", kWater.shine);
}

}  // namespace art::portraits
