/*
 * Fills shapes with grained wood and lays shadows for the basement's drawing code, and lists the
 * basement's pictures beside their file names in the gallery.
 */
#include "basement/basement.h"

#include "kit/noise.h"
#include "kit/passes.h"
#include "subjects.h"

namespace art {

void basement::Timber(Canvas& canvas, const Mask& shape, double level) {
    const bool lying = shape.Width() > shape.Height();
    // The seed comes from the shape's place, so a plank keeps its grain from run to run.
    const Noise grain{.seed = shape.Left() + shape.Top(), .cell = 1.5};
    const Mask lit = shape.Rim(0, -1) | shape.Rim(-1, 0), shaded = shape.Rim(0, 1) | shape.Rim(1, 0);
    canvas.Paint(shape, [&](int x, int y) {
        // Shade is tested before light, so a corner that lies on both rims turns dark.
        if (shaded.Has(x, y)) return kWood.At(level - 0.3);
        if (lit.Has(x, y)) return kWood.At(level + 0.3);
        return kWood.At(level + ((lying ? grain(x / 18.0, y) : grain(x, y / 18.0)) - 0.5) * 0.34);
    });
}

void basement::CastShadow(Canvas& canvas, const Mask& shape, int reach) {
    // A reach of 3 moves the shadow 2 to the right and 3 down.
    Tint(canvas, shape.Moved(reach - 1, reach), kGloom, 0.5);
}

void AddBasement(Gallery& gallery) {
    using namespace basement;
    gallery.insert(gallery.end(), {{"bk.png", Room},
                                   {"cabinet1.png", StreetCase},
                                   {"cabinet2.png", ShowyCase},
                                   {"lock.png", Padlock},
                                   {"check.png", Tick},
                                   {"light.png", Rays},
                                   {"Shoes/eggbox.png", EggBox}});
}

}  // namespace art
