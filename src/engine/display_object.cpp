/*
 * Holds the state common to objects in a display list, and draws, finds and removes them. The
 * setters go through Set, which also drops a tween's hold on the property and moves the body. Draw
 * works out the place on the stage and leaves the look to AddQuads of the derived class.
 */
#include "engine/display_object.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/group.h"
#include "engine/physics.h"

namespace orvik {

DisplayObject::DisplayObject(Size size, Vec2 at, double alpha, Color color, Vec2 anchor)
    : values_{at.x, at.y, alpha, 1, 1, 0}, size_(size), anchor_(anchor), color_(color) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::Set(Property property, double value) {
    const int index = static_cast<int>(property);
    values_[index] = property == Property::Alpha ? std::clamp(value, 0.0, 1.0) : value;
    moved_by_[index] = 0;
    if (body_ && (property == Property::X || property == Property::Y)) body_->MoveTo(Position());
}

void DisplayObject::MoveTo(Vec2 at) {
    SetX(at.x);
    SetY(at.y);
}

void DisplayObject::SetScale(double x, double y) {
    Set(Property::XScale, x);
    Set(Property::YScale, y);
}

void DisplayObject::OnTap(std::function<void()> action) {
    // The lambda takes a Vec2, so this picks the TapListener overload and does not call itself.
    OnTap([act = std::move(action)](Vec2) {
        act();
        return false;
    });
}

// A listener is called through a copy, since it may remove its own object.
bool DisplayObject::DeliverTouch(const Touch& touch) {
    return touch_listener_ && TouchListener(touch_listener_)(touch);
}

bool DisplayObject::DeliverTap(Vec2 at) {
    return tap_listener_ && TapListener(tap_listener_)(at);
}

void DisplayObject::ToFront() {
    if (parent_) parent_->Raise(*this);
}

void DisplayObject::Remove() {
    // Set before the body goes: destroying it reports ended contacts, and Physics::Record tells by
    // this flag that the object is leaving.
    if (std::exchange(removed_, true)) return;
    // Release may drop the last owner, so this handle holds the object until the method returns.
    const Handle<DisplayObject> keep_alive = GetHandle();
    body_.reset();
    touch_listener_ = nullptr;
    tap_listener_ = nullptr;
    if (parent_) std::exchange(parent_, nullptr)->Release(*this);
}

void DisplayObject::Draw(DrawList& list, const Transform& parent, double parent_alpha) const {
    if (!IsShown()) return;
    AddQuads(list, {.place = parent * Place() * Transform{CentreOffset()},
                    .size = size_,
                    .color = color_,
                    .alpha = parent_alpha * Alpha()});
}

void DisplayObject::FindUnder(Vec2 point, std::vector<Handle<DisplayObject>>& found) {
    if (!IsShown() || !(touch_listener_ || tap_listener_)) return;
    // With an anchor of (0, 0.5) and a size of 100 by 20 the centre is at (50, 0), so local x from
    // 0 to 100 hits.
    const Vec2 offset = Place().ToLocal(point) - CentreOffset();
    if (std::abs(offset.x) <= size_.width / 2 && std::abs(offset.y) <= size_.height / 2)
        found.push_back(GetHandle());
}

}  // namespace orvik
