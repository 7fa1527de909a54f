#include "cast.h"
#include "kit/passes.h"
#include "menus/menu_parts.h"

namespace art::menus {
namespace {

const Ramp kPaper{0xdcc8a8, 0xf2e4c4, 0xfff8e4, 0xffffff};

// A bubble trimmed in its speaker's colour, with a screen of dots shading the foot of the paper.
// `overrun` carries the paper that many pixels over the trim on the right.
Canvas Bubble(int width, int height, const Mask& body, const Points& tail, const Ramp& trim,
              int overrun = 0) {
    Canvas canvas(width, height);
    const Mask shape = body | Polygon(tail), inside = shape.Shrunk(2);
    const Mask paper = inside | (inside.Moved(overrun, 0) & shape);
    canvas.Fill(shape, trim[2]);
    canvas.Fill(shape.Rim(0, -1) | shape.Rim(-1, 0), trim[3]);
    canvas.Fill(shape.Rim(0, 1) | shape.Rim(1, 0), trim[1]);
    canvas.Fill(paper, kPaper[2]);
    canvas.Paint(paper.Rim(3, 6), [](int x, int y) { return kPaper[(x + y) % 2 ? 1 : 2]; });
    canvas.Fill(paper.Rim(2, 3), kPaper[1]);
    canvas.Fill(paper.Rim(0, 1), kPaper[0]);
    canvas.Fill(paper.Rim(-1, -2), kPaper[3]);
    Outline(canvas);
    canvas.Fill(shape.Grown().Moved(1, 2) - shape.Grown(), kInk.WithAlpha(0.45));
    return canvas;
}

// The longest row of the world select needs every column up to the outline.
Canvas BasementBubble() {
    return Bubble(301, 69, RoundBox(20, 1, 280, 65, 9), {{23, 20}, {12, 20}, {1, 15}, {8, 30}, {23, 40}},
                  jed::kCoat, 2);
}

Canvas JedBubble() {
    return Bubble(233, 200, RoundBox(18, 34, 197, 132, 14),
                  {{22, 134}, {15, 155}, {1, 172}, {22, 170}, {50, 160}}, jed::kCoat);
}

// The stories show it upside down, so it is stored that way.
Canvas OrvikBubble() {
    const Canvas upright = Bubble(280, 80, RoundBox(27, 13, 226, 54, 12),
                                  {{250, 31}, {263, 39}, {277, 41}, {266, 50}, {248, 54}}, orvik::kCrimson);
    return upright.Flipped();
}

Canvas RunBubble() {
    return Bubble(170, 92, RoundBox(34, 1, 134, 61, 10), {{37, 40}, {25, 60}, {4, 76}, {32, 71}, {60, 58}},
                  jed::kCoat);
}

}  // namespace

void AddSpeechBoxes(Gallery& gallery) {
    gallery.push_back({"basecomment.png", BasementBubble});
    gallery.push_back({"introjedbox.png", JedBubble});
    gallery.push_back({"introorvik.png", OrvikBubble});
    gallery.push_back({"commentbox.png", RunBubble});
}

}  // namespace art::menus
