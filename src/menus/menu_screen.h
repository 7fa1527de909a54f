#pragma once

#include "app/app.h"

namespace orvik {

// The look of a text that is centred row by row in a block as wide as the stage.
constexpr TextDef Centred(TextDef def) {
    def.wrap_width = kContent.width;
    def.align = Align::Centre;
    return def;
}

// What the title menu and its side screens share: the backdrop, the icons and the way back.
class MenuScreen : public GameScene {
protected:
    explicit MenuScreen(App& owner);

    // The middle of the row that holds a side screen's "<" and heading.
    Vec2 HeadingPlace() const { return {Stage().W / 2, Stage().Y0 + 40}; }
    Handle<Image> AddIcon(std::string_view file, Vec2 at, Callback action);
    // Adds the "<", whose tap area is that of the glyph unless given.
    Handle<Text> AddBack(Size tap_area = {});
    // What "<" does: returns to the title menu.
    virtual void FrontM() { ShowScene("menu", Effect::Crossfade); }

    const Handle<Image> backdrop_;
};

}  // namespace orvik
