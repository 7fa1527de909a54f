/*
 * Turns short path strings into pixel masks and paints them through a chain of transformations. A
 * path is parsed into knots, smoothed in the pen's own units, projected onto the canvas and then
 * filled as a polygon or swept with a brush. Placed, Warped and Within return altered copies, so a
 * pen can be handed on without disturbing its owner. Masks and clips are in canvas pixels, while
 * paths, radii and widths are in pen units. InkContour works apart from pens, on a finished
 * canvas.
 */
#include "portraits/pen.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace art::portraits {
namespace {

// A pixel whose channels add up to less than this already belongs to an outline.
constexpr int kDarkestFill = 240;

// A corner keeps straight handles, so the span between two corners is a straight line.
struct Knot {
    Point at;
    bool corner = false;
};

// Splits on spaces: "12,5!" is a corner at 12,5, and "|" begins a separate line. A word that
// doesn't start with a number makes stod throw.
std::vector<std::vector<Knot>> Parse(Path path) {
    std::vector<std::vector<Knot>> lines(1);
    std::istringstream words{std::string(path)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            lines.emplace_back();
            continue;
        }
        const Point at{std::stod(word), std::stod(word.substr(word.find(',') + 1))};
        lines.back().push_back({at, word.back() == '!'});
    }
    // Smooth reads the first knot without checking, so empty lines must not reach it.
    std::erase_if(lines, [](const auto& line) { return line.empty(); });
    return lines;
}

// Samples a curve whose handles are a third of each span long, so that it never overshoots.
Points Smooth(const std::vector<Knot>& knots, bool closed, double samples_per_unit) {
    const int count = static_cast<int>(knots.size());
    // A closed line wraps round. An open one repeats its end knot, which yields a zero chord
    // there, so the heading follows the single real span.
    const auto knot = [&](int i) {
        return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    // The lower bound avoids dividing by zero when two knots coincide.
    const auto unit = [](Point p) { return p * (1 / std::max(p.Length(), 1e-9)); };
    const auto heading = [&](int i, Point chord) {
        if (knot(i).corner) return unit(chord);
        return unit(unit(knot(i + 1).at - knot(i).at) + unit(knot(i).at - knot(i - 1).at));
    };
    Points samples{knots.front().at};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point from = knot(i).at, to = knot(i + 1).at;
        const double span = (to - from).Length();
        const Point out = from + heading(i, to - from) * (span / 3);
        const Point in = to - heading(i + 1, to - from) * (span / 3);
        // The extra step guarantees that even a span of no length produces its end point.
        const int steps = 1 + static_cast<int>(span * samples_per_unit);
        for (int step = 1; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps, u = 1 - t;
            samples.push_back(from * (u * u * u) + out * (3 * u * u * t) + in * (3 * u * t * t) +
                              to * (t * t * t));
        }
    }
    return samples;
}

// The pixels under a line, less those that would make a corner of a diagonal step.
Mask Thread(const Points& samples) {
    std::vector<std::pair<int, int>> pixels;
    for (const Point& sample : samples) {
        // Floor, not a plain cast, because a cast would fold the pixels on either side of zero
        // into one.
        const std::pair pixel{static_cast<int>(std::floor(sample.x)), static_cast<int>(std::floor(sample.y))};
        if (!pixels.empty() && pixels.back() == pixel) continue;
        if (pixels.size() > 1) {
            const auto [x, y] = pixels[pixels.size() - 2];
            // For 0,0 then 1,0 then 1,1 the middle pixel is dropped, leaving a clean diagonal.
            if (std::abs(x - pixel.first) == 1 && std::abs(y - pixel.second) == 1) pixels.pop_back();
        }
        pixels.push_back(pixel);
    }
    Mask thread;
    for (const auto& [x, y] : pixels) thread = thread | Box(x, y, 1, 1);
    return thread;
}

}  // namespace

Tones Tones::Of(const Ramp& ramp) {
    return {Mix(ramp[0], kInk, 0.5), ramp[0], ramp[1], ramp[2], Mix(ramp[2], ramp[3], 0.55), ramp[3]};
}

Pen Pen::Placed(const Placement& placement) const {
    // Order matters: mirror and squeeze, scale, rotate, then move. Mirrored with a squeeze of 0.5,
    // a scale of 3, no rotation and an offset of 10, x = 4 becomes -2, -6 and finally 4.
    Pen placed = Warped([placement](Point p) {
        p.x *= placement.mirrored ? -placement.squeeze : placement.squeeze;
        return (p * placement.scale).Rotated(placement.degrees) + placement.at;
    });
    // The squeeze is left out, so line widths and sampling follow the scale alone.
    placed.scale_ *= placement.scale;
    return placed;
}

Pen Pen::Warped(std::function<Point(Point)> warp) const {
    Pen warped = *this;
    // The new step runs before the existing ones, so its coordinates are those of the pen it was
    // called on.
    warped.project_ = [outer = project_, inner = std::move(warp)](Point p) { return outer(inner(p)); };
    return warped;
}

Pen Pen::Within(const Mask& shape) const {
    Pen clipped = *this;
    // Clips can only narrow: a pen taken from a clipped pen never paints outside the earlier
    // shape.
    clipped.clip_ = clip_ ? *clip_ & shape : shape;
    return clipped;
}

std::vector<Points> Pen::Trace(Path path, bool closed) const {
    std::vector<Points> lines;
    for (const auto& knots : Parse(path)) {
        lines.push_back(Smooth(knots, closed, 2.5 * scale_));
        // Projecting after smoothing lets a warp bend the whole curve and not just its knots.
        for (Point& point : lines.back()) point = project_(point);
    }
    return lines;
}

Mask Pen::Area(Path outline) const {
    Mask area;
    for (const Points& line : Trace(outline, true)) area = area | Polygon(line);
    return area;
}

Mask Pen::Oval(Point centre, double radius_x, double radius_y) const {
    Points outline;
    for (int degrees = 0; degrees < 360; degrees += 6) {
        const Point turn = Point{1, 0}.Rotated(degrees);
        outline.push_back(project_(centre + Point{turn.x * radius_x, turn.y * radius_y}));
    }
    // The centre pixel keeps a tiny oval from vanishing.
    return Polygon(outline) | Thread({project_(centre)});
}

Mask Pen::Brush(Path path, Taper width) const {
    Mask marks;
    for (const Points& line : Trace(path, false)) {
        Mask mark = Thread(line);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const double t = (i + 0.5) / line.size();
            const double end = t < 0.5 ? width.start : width.end;
            // The width swells from one end to the middle and back, and both halves meet at the
            // middle width. For 2, 5.6, 2 a quarter of the way along it is about 4.5 units; under
            // 1.2 pixels only the thread remains.
            const double across = std::lerp(end, width.middle, std::sin(t * std::numbers::pi)) * scale_;
            if (across > 1.2) mark = mark | Disc(line[i], across / 2);
        }
        marks = marks | mark;
    }
    return marks;
}

Mask Pen::Edge(const Mask& shape, Point depth) const {
    const auto pixels = [&](double units) {
        // Rounds up with a quarter pixel of tolerance and keeps the sign, which selects the side.
        // One unit gives 1 pixel at a scale of 1.2 and 2 at 1.3.
        return static_cast<int>(std::copysign(std::ceil(std::abs(units) * scale_ - 0.25), units));
    };
    return shape.Rim(pixels(depth.x), pixels(depth.y));
}

void Pen::Fill(const Mask& shape, Color color) const {
    canvas_->Fill(clip_ ? shape & *clip_ : shape, color);
}

void Pen::Weave(const Mask& shape, Color color) const {
    // Parity is counted on the canvas, so woven areas that meet share one checkerboard.
    Fill(Mask::Where(shape.Left(), shape.Top(), shape.Width(), shape.Height(),
                     [&](int x, int y) { return (x + y) % 2 == 0 && shape.Has(x, y); }),
         color);
}

Pen Pen::Solid(const Mask& shape, const Tones& tones) const {
    // The outline lies outside the shape but still obeys this pen's clip. It must be filled first,
    // as it covers the shape too.
    Fill(shape.Grown(scale_ > 2 ? 2 : 1), tones.line);
    Fill(shape, tones.base);
    return Within(shape);
}

void InkContour(Canvas& canvas) {
    const Mask figure = canvas.Silhouette();
    // The ring just beyond the canvas counts as figure, so no contour is drawn where the canvas
    // crops him.
    const Mask inside = (figure | (canvas.Whole().Grown() - canvas.Whole())).Shrunk();
    (figure - inside).Each([&](int x, int y) {
        const Color edge = canvas.Get(x, y);
        // An existing dark outline is turned to ink in place and not thickened; 0x38200e adds up
        // to 102 and qualifies. Beside a lighter pixel the ink goes outside the figure.
        if (edge.r + edge.g + edge.b < kDarkestFill) return canvas.Set(x, y, kInk);
        canvas.Fill(Box(x, y, 1, 1).Grown() - figure, kInk);
    });
}

}  // namespace art::portraits
