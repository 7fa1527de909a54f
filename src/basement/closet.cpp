/*
 * Draws the furniture and keeps it in line with the stores. The constructor adds things from back
 * to front, then lets EggAppear, checkCoord and ShoeTrue set the egg box, tick and door from the
 * saved values, so all three need their images to exist. The listeners are attached afterwards,
 * because OnDoorTap depends on what ShoeTrue found.
 */
#include "basement/closet.h"

#include "basement/shoe_state.h"

namespace orvik {
namespace {

constexpr ImageDef bk{.size = Size{600, 360}, .at = {240, 176}};
constexpr ImageDef kEggBox{.size = Size{40, 40}, .at = kEggSlotPos + Vec2{1, 5}, .alpha = 0};
constexpr Size kSlotSize{45, 45}, kLockSize{30, 30}, kCheckSize{26, 26};
constexpr Color kShutDoorTint{0.5, 0.5, 0.5};

// A squarish screen sees past the top of the picture, where its mirror image carries the ceiling on.
void AddWall(Group& group, const StageMetrics& stage) {
    const Box wall = group.AddImage("bk.png", bk)->Bounds();
    // The picture's top is at 176 - 360 / 2 = -4, so a stage that starts at -4 or lower down needs
    // no mirror image. One that starts at -30 gets a copy centred at -184, which ends where the
    // first begins.
    if (wall.Top() <= stage.Y0) return;
    const Vec2 above = wall.centre - Vec2{0, wall.size.height};
    group.AddImage("bk.png", {.size = wall.size, .at = above})->SetScale(1, -1);
}

Handle<Image> AddCabinet(Group& group, const Cabinet& cabinet) {
    return group.AddImage(cabinet.file, {.size = cabinet.size, .at = cabinet.at});
}

}  // namespace

Closet::Closet(GameScene& scene, const BasementRoom& room) : stores_(scene.app.stores), room_(room) {
    Group& group = scene.Root();
    AddWall(group, scene.Stage());
    door_ = AddCabinet(group, room.doorArt);
    AddCabinet(group, room.caseArt);
    if (room.doorArt.at.x > room.caseArt.at.x) door_->ToFront();  // the cabinets stack from left to right
    for (const Slot& slot : room.slots)
        shoeBox.push_back(group.AddRect({.size = kSlotSize, .at = slot.shoePos, .alpha = kUnseenAlpha}));
    EggBox = group.AddImage("Shoes/eggbox.png", kEggBox);
    lockCoord(group);
    check = group.AddImage("check.png", {.size = kCheckSize, .alpha = 0});

    EggAppear();
    checkCoord();
    ShoeTrue();
}

void Closet::OnSlotTap(const std::function<void(const Slot&)>& listener) {
    // Tap areas and slots match by index, as the constructor adds one per slot in the same order.
    // Each listener holds a reference into room_, whose slots must not move.
    for (std::size_t i = 0; i < shoeBox.size(); ++i)
        shoeBox[i]->OnTap([listener, &slot = room_.slots[i]] { listener(slot); });
}

void Closet::OnDoorTap(const Callback& listener) {
    // Decided once: buying the last pair opens the door only when the room is built again.
    if (shoeUse2) door_->OnTap(listener);
}

void Closet::EggAppear() {
    if (stores_.eggbox.Get() == 1) EggBox->SetAlpha(1);
}

void Closet::checkCoord() {
    for (const Slot& slot : room_.slots) {
        // If the worn pair is in the other room, no slot matches and the tick stays unseen.
        if (StateOf(stores_, slot.pair) != ShoeState::Worn) continue;
        check->MoveTo(slot.shoePos);
        check->SetAlpha(1);
    }
}

void Closet::lockCoord(Group& group) {
    for (const Slot& slot : room_.slots) {
        if (!slot.lockPos) continue;
        const auto lockBox = group.AddImage("lock.png", {.size = kLockSize, .at = *slot.lockPos});
        if (Owns(stores_, slot.pair)) lockBox->SetAlpha(0);
    }
}

void Closet::ShoeTrue() {
    // Slots without a padlock do not count, so Room1's door waits for pairs 2 to 20 and not for
    // the egg pair.
    const auto locked = [this](const Slot& slot) { return slot.lockPos && !Owns(stores_, slot.pair); };
    shoeUse2 = room_.doorRule == DoorRule::AlwaysOpen || std::ranges::none_of(room_.slots, locked);
    if (!shoeUse2) door_->SetColor(kShutDoorTint);
}

}  // namespace orvik
