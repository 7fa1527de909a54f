/*
 * Makes the touch hints once, invisible, and shows one by popping it up. PopUp sets a hint to full
 * alpha and double size, shrinks it to normal, then starts a timer for the fade; the images are
 * kept and reused by later calls.
 */
#include "runner/control_hints.h"

namespace orvik {
namespace {

constexpr Milliseconds kFirstShrink = 1000ms, kShrink = 500ms, kFade = 1000ms;
constexpr Milliseconds kStay = 20s, kGunStay = 9s;

}  // namespace

ControlHints::ControlHints(Run& run)
    : run_(run),
      BoardButton(Add("boardbutton.png", 0.5)),
      JumpButton(Add("jumpbutton.png", 0.15)),
      Gun(Add("gunbutton.png", 0.85)) {
    PopUp(JumpButton, kFirstShrink, kStay);
    if (run.settings.BoardEnabled) PopUp(BoardButton, kFirstShrink, kStay);
}

void ControlHints::ShowBoard() {
    PopUp(BoardButton, kShrink, kStay);
}

void ControlHints::ShowGun() {
    PopUp(Gun, kShrink, kGunStay);
}

void ControlHints::ToFront() {
    for (const Handle<Image>& hint : {BoardButton, JumpButton, Gun}) hint->ToFront();
}

Handle<Image> ControlHints::Add(std::string_view file, double across) {
    return run_.root.AddImage(
        file, {.size = Size{100, 100}, .at = {across * run_.stage.W, 0.85 * run_.stage.H}, .alpha = 0});
}

// An earlier fade that is still waiting is not called off, so a hint may go before its time.
void ControlHints::PopUp(const Handle<Image>& hint, Milliseconds shrink, Milliseconds stay) {
    hint->SetAlpha(1);
    hint->SetScale(2);
    // Runs only after the shrink and the stay: the gun hint starts to fade 500 ms + 9 s = 9.5 s
    // after ShowGun.
    const auto fade = [this, hint] { run_.scene.Tween(*hint, {.alpha = 0}, kFade); };
    run_.scene.Tween(*hint, {.scale = 1}, shrink, [this, stay, fade] { run_.scene.After(stay, fade); });
}

}  // namespace orvik
