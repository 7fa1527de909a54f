#include "menus/follow.h"

namespace orvik {
namespace {

constexpr double kTextSize = 10;
constexpr double kTextIndent = 40;  // from the centre of the picture

}  // namespace

Follow::Follow(App& owner) : MenuScreen(owner) {
    const Vec2 back = AddBack({50, 50})->Position();
    Root().AddText("Collectors 2 Follow", Centred({.size = 15, .at = HeadingPlace()}));
    for (std::size_t collector = 0; collector < kCollectors.size(); ++collector)
        AddRow(collector, back + Vec2{70, 80.0 * (collector + 1)});
}

void Follow::AddRow(std::size_t collector, Vec2 picture) {
    Root().AddImage("Instagram/instagram" + std::to_string(collector + 1) + ".png",
                    {.size = Size{60, 60}, .at = picture});

    // A build may set an address that is too long for the row; it is then written smaller.
    const std::string& address = app.settings.CollectorUrls[collector];
    const double room = Stage().RightEdge() - picture.x - kTextIndent;
    Root().AddText(std::string(kCollectors[collector]) + "\n" + address,
                   {.size = std::min(kTextSize, room / (address.size() + 1)),
                    .at = picture + Vec2{kTextIndent + Stage().W / 2, 0},
                    .wrap_width = Stage().W});

    const auto Button =
        Root().AddRect({.size = {400, 60}, .at = picture + Vec2{150, 0}, .alpha = kUnseenAlpha});
    Button->OnTap([this, collector] { InstaLink(collector); });
}

}  // namespace orvik
