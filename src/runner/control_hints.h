#pragma once

#include "runner/run.h"

namespace orvik {

// The three pictures that show where to touch. Each pops up over its control and fades after a while.
class ControlHints {
public:
    // Shows the jump hint, and the board hint in a world that has the board.
    explicit ControlHints(Run& run);

    void ShowBoard();
    void ShowGun();
    void HideGun() { Gun->SetAlpha(0); }
    void ToFront();

private:
    Handle<Image> Add(std::string_view file, double across);
    void PopUp(const Handle<Image>& hint, Milliseconds shrink, Milliseconds stay);

    Run& run_;
    Handle<Image> BoardButton, JumpButton, Gun;
};

}  // namespace orvik
