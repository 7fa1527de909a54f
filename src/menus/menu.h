#pragma once

#include "menus/menu_screen.h"

namespace orvik {

// The title menu. The title slides in and shines now and then; once the hero has played his entrance, the
// ways on to world select, the basement, the collectors and the credits appear.
class Menu : public MenuScreen {
public:
    explicit Menu(App& owner);

private:
    void AddEntry(std::string_view label, TextDef def, Callback action);
    void Reveal();
    // The end of the reveal: from here on the entries act.
    void ChangeF();
    // Plays one stage of the title's shine and waits for the next.
    void ShineA(std::size_t stage);

    void LevelS() { LeaveWithoutTitle("levelselect"); }
    void ShoeStor() { LeaveWithoutTitle("basement"); }
    void GoWall() { ShowScene("follow", Effect::Crossfade); }
    void CredS() { LeaveWithoutTitle("credit"); }
    void LeaveWithoutTitle(std::string_view scene);

    Handle<Sprite> title_;
    std::vector<Handle<Text>> entries_;
    Handle<Image> Quest;   // the "?" that leads to the credits
    bool ButtonP = false;  // the entries act
};

}  // namespace orvik
