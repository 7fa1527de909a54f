/*
 * Adds the pieces of the speech panel to the scene's root and hands them back to the caller, who
 * has to fade in those that start at alpha 0. The box is placed from the portrait: with X0 at 0
 * they stand at x 90 and 310.
 */
#include "app/jed_dialog.h"

namespace orvik {

Handle<Image> JedDialog::AddPortrait() const {
    return scene_.Root().AddImage("introjed3.png", {.size = Size{190, 180}, .at = PortraitPlace()});
}

Handle<Image> JedDialog::AddBox() const {
    return scene_.Root().AddImage("basecomment.png", {.size = Size{301, 69}, .at = BoxPlace(), .alpha = 0});
}

// Wraps at the stage's width and not at the box's 301.
Handle<Text> JedDialog::AddMessage(std::string_view text, double size, Vec2 offset) const {
    return scene_.Root().AddText(text, {.size = size,
                                        .at = BoxPlace() + offset,
                                        .color = kBlack,
                                        .alpha = 0,
                                        .wrap_width = scene_.Stage().W,
                                        .align = Align::Centre});
}

Handle<Text> JedDialog::AddAnswer(std::string_view text, Vec2 offset) const {
    return scene_.Root().AddText(
        text,
        {.size = 10, .at = BoxPlace() + offset, .color = kBlack, .alpha = 0, .stretch = {.height = 50}});
}

}  // namespace orvik
