/*
 * Builds the parts that the menu screens share. The backdrop is added during construction, so it
 * lies behind what a derived screen adds later.
 */
#include "menus/menu_screen.h"

namespace orvik {

MenuScreen::MenuScreen(App& owner)
    : GameScene(owner),
      backdrop_(Root().AddImage("bk.png", {.size = Size{600, 360}, .at = Stage().Centre(), .alpha = 0.5})) {}

Handle<Image> MenuScreen::AddIcon(std::string_view file, Vec2 at, Callback action) {
    const auto icon = Root().AddImage(file, {.size = Size{35, 35}, .at = at});
    icon->OnTap(std::move(action));
    return icon;
}

Handle<Text> MenuScreen::AddBack(Size tap_area) {
    const auto back =
        Root().AddText("<", {.size = 20, .at = {Stage().X0 + 30, HeadingPlace().y}, .stretch = tap_area});
    // FrontM is virtual, so a screen can override it to hold the player back, as Wallpaper does.
    back->OnTap([this] { FrontM(); });
    return back;
}

}  // namespace orvik
