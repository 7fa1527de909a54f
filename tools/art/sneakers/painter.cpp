/*
 * Paints a sneaker onto two layers of the same size, one of dyes and one of tones, and merges them
 * only at the end. A part first darkens what already lies around it, then lays its own dye and
 * tone, then fixes its panels in order. Parts go from back to front, and the sole follows the
 * upper, so it covers the upper wherever they overlap.
 */
#include "sneakers/painter.h"

#include <cmath>

#include "kit/relief.h"

namespace art::sneakers {
namespace {

// Keeps each pixel's dye and tone apart until the end, so that seams and shadows fall in the ramp of
// whatever they lie on.
class Painter {
public:
    Painter(int width, int height, Detail detail)
        : dyes_(width, height), tones_(static_cast<std::size_t>(width) * height), detail_(detail) {}

    void Draw(const Part& part, const View& view) {
        // Tone takes only places on the canvas, so the mask is cut to it before anything is laid
        // down.
        const Mask whole = part.shape(view) & dyes_.Whole();
        const Relief relief(whole, std::max(1, static_cast<int>(part.roundness * view.scale / 2)));
        const Light light = [&](int x, int y) {
            return relief.Facing(x, y) + (part.modelling ? part.modelling(view.ToDesign(x, y)) : 0);
        };
        if (CloseUp()) {
            // The shadows fall outside the part, on whatever was painted earlier. Anything painted
            // there later replaces them.
            Shift(whole.Moved(1, 2) - whole.Grown(), -1);
            Shift(whole.Grown() - whole, -2);
        } else {
            Shift(whole.Moved(0, 1) - whole, -1);
        }
        Coat(whole, part.material, view, light);
        for (const Panel& panel : part.panels) Fix(panel, whole, view, light);
    }

    void Draw(const Parts& parts, const View& view) {
        for (const Part& part : parts) Draw(part, view);
    }

    Canvas Finished() {
        if (detail_ == Detail::kDyes) return dyes_;
        Canvas picture(dyes_.Width(), dyes_.Height());
        picture.Paint(dyes_.Silhouette(), [&](int x, int y) { return Toned(dyes_.Get(x, y), Tone(x, y)); });
        return picture;
    }

private:
    using Light = std::function<double(int, int)>;

    bool CloseUp() const { return detail_ == Detail::kCloseUp; }
    int& Tone(int x, int y) { return tones_[y * dyes_.Width() + x]; }

    void Shift(const Mask& area, int steps) {
        (area & dyes_.Whole()).Each([&](int x, int y) {
            Tone(x, y) = std::clamp(Tone(x, y) + steps, kDarkest, kBrightest);
        });
    }

    void Coat(const Mask& area, const Material& material, const View& view, const Light& light) {
        area.Each([&](int x, int y) {
            const Point place = view.ToDesign(x, y);
            const Color dye = material.print(place);
            // A clear place keeps both the dye and the tone beneath, shadows included.
            if (dye == kClear) return;
            dyes_.Set(x, y, dye);
            Tone(x, y) = material.ToneAt(place, light(x, y) * (CloseUp() ? 1 : 0.7), CloseUp());
        });
    }

    // Dashes along a line one pixel thick: dark thread on a pale ground, pale thread on a dark one.
    void Stitch(const Mask& line, const Mask& within) {
        (line & within).Each([&](int x, int y) {
            const bool upright = line.Has(x, y - 1) || line.Has(x, y + 1);
            // Two pixels in three are thread, the third is a gap. The tone may leave its range
            // here, and Toned treats anything past either end as that end.
            if ((upright ? y : x) % 3 != 0) Tone(x, y) += IsPale(dyes_.Get(x, y)) ? -1 : 2;
        });
    }

    void Fix(const Panel& panel, const Mask& part, const View& view, const Light& light) {
        // The order of Join matters: kEtched and those after it are left out unless close up.
        if (!CloseUp() && panel.join >= Join::kEtched) return;
        // `cut` stays untrimmed for the edges, so a panel that runs past the part's border gets no
        // seam along that border.
        const Mask cut = panel.shape(view), area = cut & part;
        if (panel.join == Join::kGroove) {
            Shift((area.Moved(0, 1) & part) - area, 1);
            return Shift(area, -2);
        }
        if (panel.join == Join::kStitch) return Stitch(cut, part);

        if (panel.join == Join::kPadded) {
            // Stuffing is shaded from the panel's own outline and ignores the light of the part.
            const Relief stuffing(area, CloseUp() ? 2 : 1);
            Coat(area, panel.material, view, [&](int x, int y) { return stuffing.Facing(x, y); });
        } else {
            Coat(area, panel.material, view, light);
        }
        if (CloseUp() && panel.join < Join::kPrinted) Edge(panel.join, cut, part);
    }

    void Edge(Join join, const Mask& cut, const Mask& part) {
        if (join == Join::kSunk) {
            // A window is shaded inside its top and left edges and lit just below, the reverse of
            // a raised panel.
            Shift((cut.Rim(0, -2) | cut.Rim(-1, 0)) & part, -2);
            return Shift((cut.Moved(0, 1) - cut) & part, 1);
        }
        Shift((cut.Grown() - cut) & part, -2);
        Shift((cut.Moved(1, 2) - cut.Grown()) & part, -1);
        if (join != Join::kPadded) Shift(cut.Rim(0, -1) & part, 1);
        if (join == Join::kSewn) Stitch(cut.Shrunk(2) - cut.Shrunk(3), part.Shrunk());
    }

    Canvas dyes_;
    std::vector<int> tones_;
    Detail detail_;
};

}  // namespace

Canvas Paint(const Sneaker& sneaker, const View& view, Detail detail, int width, int height) {
    Painter painter(width, height, detail);
    // Only the sole is drawn with the plain view; the rest stands on it, raised by its height.
    const View lifted = view.Lifted(sneaker.Underfoot().height);
    if (detail != Detail::kDyes) painter.Draw(sneaker.Lining(), lifted);
    painter.Draw(sneaker.Behind(), lifted);
    painter.Draw(sneaker.Upper(), lifted);
    painter.Draw(sneaker.Underfoot().parts, view);
    painter.Draw(sneaker.InFront(), lifted);
    return painter.Finished();
}

}  // namespace art::sneakers
