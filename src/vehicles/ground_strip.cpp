#include "vehicles/ground_strip.h"

#include <ranges>

namespace orvik {
namespace {

constexpr Size kTile{1024, 154};
constexpr double kOverlap = 40;  // of the first two tiles
constexpr double K = 100;        // the scroll factor

}  // namespace

GroundStrip::GroundStrip(Run& run, std::string_view file) : left_edge_(run.stage.X0) {
    const double x = left_edge_ + kTile.width / 2;
    for (Handle<Image>& tile : tiles_ | std::views::reverse) {
        tile = run.root.AddImage(file, {.size = kTile, .at = {x, 0.9 * run.stage.H}});
        run.AddSensor(*tile, Tag::Platform, {});
    }
    for (Handle<Rect>& line : Line) line = run.AddSolid({{x, 0.98 * run.stage.H}, kTile}, Tag::Platform, {});
}

// A wrap puts the first tile where the second stood, and the second where the third stood.
void GroundStrip::Scroll(double shift) {
    double x = tiles_[0]->X() - K * shift;
    const bool wraps = x < left_edge_ - kTile.width / 2;
    if (wraps) x = left_edge_ + kTile.width / 2 - kOverlap;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i]->SetX(x);
        Line[i]->SetX(x);
        x += i == 0 && !wraps ? kTile.width - kOverlap : kTile.width;
    }
}

}  // namespace orvik
