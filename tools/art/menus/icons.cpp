/*
 * Draws the square menu keys as raised, coloured buttons with an emblem on top. A picture's
 * function builds its emblem on a canvas the size of the key, and Key then adds the body, the
 * outlines and the emblem's shadow. AddIcons stores the functions in the gallery, so nothing is
 * drawn until one is called.
 */
#include "kit/passes.h"
#include "menus/menu_parts.h"

namespace art::menus {
namespace {

constexpr int kSide = 35;
const Ramp kViolet{0x24144c, 0x40287c, 0x6444b0, 0x9070dc, 0xd8c4ff};
const Ramp kLeaf{0x103828, 0x1c6840, 0x2f9c50, 0x7ccb4e, 0xdcf8b0};
const Ramp kDull{0x201c30, 0x34304c, 0x504c6c, 0x787494, 0xb0acc4};

// A chunky key with an outlined emblem standing on it.
Canvas Key(const Ramp& ramp, Canvas emblem) {
    Canvas canvas(kSide, kSide);
    // The face fills rows 1 to 30 and its lowest copy ends at row 33, which leaves the last of the
    // 35 rows for the outline.
    const Mask top = RoundBox(1, 1, 33, 30, 7);
    canvas.Fill(top.Moved(0, 3), ramp[0]);
    canvas.Fill(top.Moved(0, 2), ramp[1]);
    canvas.Fill(top, ramp[2]);
    canvas.Fill(top.Rim(-1, -2) | top.Rim(0, 1), ramp[3]);
    canvas.Fill(top.Rim(-1, -1) & Box(0, 0, 12, 9), ramp[4]);
    Outline(canvas);
    Outline(emblem, ramp[0]);
    // Cast after the emblem gets its outline, so the shadow includes it, and cut to the face so
    // that it does not fall on the key's side.
    canvas.Fill(emblem.Silhouette().Moved(1, 1) & top, ramp[1]);
    canvas.Draw(emblem, 0, 0);
    return canvas;
}

void Emboss(Canvas& emblem, const Mask& shape) {
    Canvas part(kSide, kSide);
    part.Fill(shape, kBone[3]);
    part.Fill(shape.Rim(0, -1), kBone[4]);
    part.Fill(shape.Rim(0, 1), kBone[2]);
    Stick(emblem, part, {}, kBone[0]);
}

Canvas Emblem(const Mask& shape) {
    Canvas emblem(kSide, kSide);
    Emboss(emblem, shape);
    return emblem;
}

Canvas Question() {
    const Mask hook =
        Curve({{12, 11.5}, {14, 8}, {19, 7.4}, {23, 10.5}, {21.5, 14.5}, {18, 16.5}, {17.5, 19}}, 4.2);
    return Key(kViolet, Emblem(hook | Disc({17.5, 25}, 2.4)));
}

Canvas Mail() {
    Canvas emblem = Emblem(RoundBox(6, 8, 23, 16, 1.5));
    for (const double x : {6.5, 28.5}) {
        emblem.Fill(Line({{x, 23}, {17.5, 14}}), kBone[2]);
        emblem.Fill(Line({{x, 9}, {17.5, 18}}), kBone[1]);
    }
    // The seal sits on the flap's tip at (17.5, 18), so it has to come after the folds.
    Puff(emblem, {17.5, 17.5}, 2.8, kRed);
    return Key(kGold, emblem);
}

Canvas Chatter() {
    Canvas emblem = Emblem(RoundBox(6, 7, 23, 15, 5.5) | Polygon({{11, 20}, {9, 27}, {19, 21}}));
    for (const int x : {10, 16, 22}) emblem.Fill(Box(x, 13, 3, 3), kAqua[1]);
    return Key(kAqua, emblem);
}

Canvas Friends() {
    Canvas emblem(kSide, kSide);
    const auto bust = [](Point head) {
        // The box cuts the shoulders off flat 13 rows below the head's centre; the ellipse alone
        // would reach 19 below.
        return Disc(head, 4.3) |
               (Ellipse(head + Point{0, 12}, 7.5, 7) & Box(0, 0, kSide, static_cast<int>(head.y) + 13));
    };
    Cel(emblem, bust({22, 10}), kGold, 1);
    Emboss(emblem, bust({13, 13}));
    return Key(kRed, emblem);
}

Canvas Music(bool playing) {
    Canvas emblem = Emblem(Ellipse({11, 23}, 4, 3, -20) | Ellipse({22, 21}, 4, 3, -20) | Box(13, 9, 2, 14) |
                           Box(24, 7, 2, 14) | Polygon({{13, 8}, {26, 5}, {26, 10}, {13, 13}}));
    if (playing) return Key(kLeaf, emblem);
    // Greyed before the red bar goes on, which therefore keeps its full colour.
    Tint(emblem, emblem.Whole(), kDull[3], 0.4);
    Cel(emblem, Line({{8, 7}, {27, 25}}, 3.4), kRed, 1);
    return Key(kDull, emblem);
}

}  // namespace

void AddIcons(Gallery& gallery) {
    gallery.push_back({"question.png", Question});
    gallery.push_back({"mail.png", Mail});
    gallery.push_back({"twitter.png", Chatter});
    gallery.push_back({"facebook.png", Friends});
    gallery.push_back({"mute1.png", [] { return Music(true); }});
    gallery.push_back({"mute2.png", [] { return Music(false); }});
}

}  // namespace art::menus
