/*
 * Animates one pair between its slot and the middle of the room. All pictures are made in advance,
 * tiny and transparent in their slots, so ShoeBig and ShoeBigDis only start tweens. The pointer
 * shown_ ties them together: it says which picture to send back, and whether the light may still
 * come up.
 */
#include "basement/enlarged_view.h"

#include <utility>

#include "basement/fade.h"

namespace orvik {
namespace {

constexpr Size kOverlaySize{1000, 1000}, kLightSize{450, 300}, kPictureSize{160, 160};
constexpr double kDarkness = 0.8;
// The picture of 160 units is 1.6 wide in the slot and 240 when held up.
constexpr double kScaleInSlot = 0.01, kScaleHeldUp = 1.5;

}  // namespace

EnlargedView::EnlargedView(Scene& scene, const BasementRoom& room)
    : scene_(scene),
      case_centre_(room.caseArt.at),
      blackBk(scene.Root().AddRect(
          {.size = kOverlaySize, .at = scene.Stage().Centre(), .color = kBlack, .alpha = 0})),
      light(scene.Root().AddImage("light.png", {.size = kLightSize, .at = lightPos, .alpha = 0})) {
    for (const Slot& slot : room.slots) {
        const std::string file = "Shoes/" + std::string(slot.SHpic);
        shoepic[slot.pair] =
            scene.AboveRoot().AddImage(file, {.size = kPictureSize, .at = slot.shoePos, .alpha = 0});
        shoepic[slot.pair]->SetScale(kScaleInSlot);
    }
}

void EnlargedView::ShoeBig(const Slot& slot) {
    // Keeps the address, so the slot must outlive the view's use of it.
    shown_ = &slot;
    const Vec2 to = case_centre_ + Vec2{0, slot.bigOffsetY};
    scene_.Tween(*shoepic.at(slot.pair), {.x = to.x, .y = to.y, .alpha = 1, .scale = kScaleHeldUp},
                 kBasementFade);
    scene_.Tween(*blackBk, {.alpha = kDarkness}, kBasementFade, [this] { showLight(); });
}

// A quick "No" closes the view before the room is dark.
void EnlargedView::showLight() {
    if (shown_) scene_.Tween(*light, {.alpha = 1}, kBasementFade);
}

void EnlargedView::ShoeBigDis() {
    // Cleared before the fade starts, so a second call finds nothing to close and Jordy is null at
    // once.
    const Slot* slot = std::exchange(shown_, nullptr);
    if (!slot) return;
    const Vec2 to = slot->shoePos;
    scene_.Tween(*shoepic.at(slot->pair), {.x = to.x, .y = to.y, .alpha = 0, .scale = kScaleInSlot},
                 kBasementFade);
    scene_.Tween(*blackBk, {.alpha = 0}, kBasementFade);
    scene_.Tween(*light, {.alpha = 0}, kBasementFade);
}

}  // namespace orvik
