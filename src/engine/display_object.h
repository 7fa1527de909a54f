#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/draw_list.h"
#include "engine/handle.h"
#include "engine/touch.h"

namespace orvik {

class Body;
class Group;

// What an object is to those who touch it. The game lists the values; zero is no tag.
enum class Tag : std::uint8_t;

// The numbers of an object that a tween can move.
enum class Property { X, Y, Alpha, XScale, YScale, Rotation };
inline constexpr int kPropertyCount = 6;

// The point of an object that stands at its position, as shares of its size.
inline constexpr Vec2 kAnchorCentre{0.5, 0.5}, kAnchorLeft{0, 0.5}, kAnchorTopLeft{0, 0};

// Anything in a scene's display list. Its group owns it; everyone else holds a Handle.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    // A listener returns true to keep the event from the objects behind.
    using TouchListener = std::function<bool(const Touch&)>;
    using TapListener = std::function<bool(Vec2 at)>;

    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double Get(Property property) const { return values_[static_cast<int>(property)]; }
    double X() const { return Get(Property::X); }
    double Y() const { return Get(Property::Y); }
    Vec2 Position() const { return {X(), Y()}; }
    double Alpha() const { return Get(Property::Alpha); }
    Vec2 Scale() const { return {Get(Property::XScale), Get(Property::YScale)}; }

    // Setting a property ends its tween. A new position takes the object's body along.
    void Set(Property property, double value);
    void SetX(double x) { Set(Property::X, x); }
    void SetY(double y) { Set(Property::Y, y); }
    void MoveTo(Vec2 at);
    void SetAlpha(double alpha) { Set(Property::Alpha, alpha); }
    void SetScale(double both) { SetScale(both, both); }
    void SetScale(double x, double y);
    void SetRotation(double degrees) { Set(Property::Rotation, degrees); }

    // The object's own size and place in its group, before scale and rotation.
    Size GetSize() const { return size_; }
    Box Bounds() const { return {Position() + CentreOffset(), size_}; }

    // A flag apart from alpha. A hidden object keeps its body and its contacts.
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // The fill of a rectangle, the ink of a text, the tint of a picture.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    Tag GetTag() const { return tag_; }
    void SetTag(Tag tag) { tag_ = tag; }

    // Null unless Physics::AddBody gave it one.
    Body* GetBody() const { return body_.get(); }

    // An object that is hidden or at alpha 0 takes neither touches nor taps.
    void OnTouch(TouchListener listener) { touch_listener_ = std::move(listener); }
    void OnTap(TapListener listener) { tap_listener_ = std::move(listener); }
    // The usual control: it acts, and the tap passes on.
    void OnTap(std::function<void()> action);
    // Each calls its listener, if any, and tells whether that reported the event handled.
    bool DeliverTouch(const Touch& touch);
    bool DeliverTap(Vec2 at);

    // Puts the object on top of its group.
    void ToFront();
    // Takes it out of its group and the physics world, with its tweens and listeners.
    virtual void Remove();
    bool IsRemoved() const { return removed_; }
    Handle<DisplayObject> GetHandle() { return Handle<DisplayObject>(shared_from_this()); }

    // Adds what shows of the object, given its group's place on the stage and alpha.
    void Draw(DrawList& list, const Transform& parent = {}, double parent_alpha = 1) const;
    // Adds the objects that listen at a point of the parent group, front to back.
    virtual void FindUnder(Vec2 point, std::vector<Handle<DisplayObject>>& found);
    // Plays one step. Listeners that fall due are added to `due`, to be called once the walk is over.
    virtual void Animate(std::vector<std::function<void()>>& /*due*/) {}

protected:
    DisplayObject(Size size, Vec2 at, double alpha, Color color = kWhite, Vec2 anchor = kAnchorCentre);

    bool IsShown() const { return visible_ && Alpha() > 0; }
    Transform Place() const { return {Position(), Scale(), Get(Property::Rotation)}; }
    void Resize(Size size) { size_ = size; }
    // `whole` is the object as one plain quad on the stage.
    virtual void AddQuads(DrawList& list, Quad whole) const = 0;

private:
    friend class Group;
    friend class Physics;
    friend class Tweens;

    Vec2 CentreOffset() const { return {(0.5 - anchor_.x) * size_.width, (0.5 - anchor_.y) * size_.height}; }

    std::array<double, kPropertyCount> values_;
    std::array<std::uint64_t, kPropertyCount> moved_by_{};  // the tween that has each property, or 0
    Size size_;
    Vec2 anchor_;
    Color color_;
    Tag tag_{};
    bool visible_ = true;
    bool removed_ = false;
    Group* parent_ = nullptr;
    std::unique_ptr<Body> body_;
    TouchListener touch_listener_;
    TapListener tap_listener_;
};

}  // namespace orvik
