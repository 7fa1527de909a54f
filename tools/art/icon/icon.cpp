#include "cast.h"
#include "hero/head.h"
#include "kit/cartoon.h"
#include "kit/passes.h"
#include "subjects.h"

// The game's icon for the desktop's menus: Orvik's grin in front of the time machine's portal, on a
// round-cornered plate. It is drawn in art pixels, like the game, and enlarged by whole steps.
namespace art {
namespace {

const Ramp kNight{0x100c28, 0x1c1648, 0x2c2470, 0x40349a};
const Ramp kPortal{0x5a1c8c, 0xa23cc8, 0x3ca0e8, 0x8ce8ff};

// The plate, `side` art pixels wide, with his head on it.
Canvas Plate(int side) {
    Canvas canvas(side, side);
    const Mask plate = RoundBox(0, 0, side, side, side / 5.0);
    Gradient(canvas, plate, kNight, 0, side - 1);
    const Point centre{(side - 1) / 2.0, side * 0.45};
    const double radius = side * 0.39;
    const Mask ring = Disc(centre, radius) - Disc(centre, radius - 2);
    canvas.Fill(ring & plate, kPortal[1]);
    canvas.Fill(ring.Rim(-1, -1) & plate, kPortal[3]);
    canvas.Fill((Disc(centre, radius - 2) - Disc(centre, radius - 3)) & plate, kPortal[2]);
    Glow(canvas, centre, radius - 2, kPortal[2], 0.5);
    canvas.Fill(plate.Rim(-1, -1), kNight[3]);
    canvas.Fill(plate.Rim(1, 1) | plate.Rim(0, 1), kInk);

    const Canvas head = Outlined(hero::Head(hero::Face::kGrin));
    canvas.Draw(head, (side - head.Width()) / 2, side - head.Height() - side / 12);
    return canvas;
}

}  // namespace

void AddIcon(Gallery& gallery) {
    // Each size is a plate of 24 or 32 art pixels, enlarged by a whole number.
    for (const auto& [side, art_pixels] : {std::pair{32, 32}, {48, 24}, {64, 32}, {128, 32}, {256, 32}})
        gallery.push_back({"Icon/orvik" + std::to_string(side) + ".png",
                           [=] { return Plate(art_pixels).Enlarged(side / art_pixels); }});
}

}  // namespace art
