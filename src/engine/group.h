/*
 * Builds and owns the nodes of the display list. The adding methods lead to Add, which creates the
 * object, links it with the group both ways and hands back a handle. The group's handles keep its
 * children alive, while a child knows the group by a plain pointer that its Remove clears.
 */
#pragma once

#include "engine/device.h"
#include "engine/shapes.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace orvik {

// Owns objects, back to front, and moves, scales and fades them together. What is added goes on top.
class Group : public DisplayObject {
public:
    // Its sprites play by `clock`.
    Group(Pictures& pictures, const Steps& clock)
        : DisplayObject({}, {}, 1), pictures_(pictures), clock_(clock) {}

    Handle<Group> AddGroup() { return Add<Group>(pictures_, clock_); }
    Handle<Rect> AddRect(const RectDef& def) { return Add<Rect>(def); }
    Handle<Image> AddImage(std::string_view file, const ImageDef& def);
    // The sprite plays from the start.
    Handle<Sprite> AddSprite(const Sequence& sequence, const SpriteDef& def);
    Handle<Text> AddText(std::string_view text, const TextDef& def) { return Add<Text>(text, def); }

    // Adding, raising or removing a child changes this very list, so a loop over it must not do
    // so.
    const std::vector<Handle<DisplayObject>>& Children() const { return children_; }

    void Remove() override;
    void FindUnder(Vec2 point, std::vector<Handle<DisplayObject>>& found) override;
    void Animate(std::vector<std::function<void()>>& due) override;

private:
    friend class DisplayObject;

    template <class T, class... Args>
    Handle<T> Add(Args&&... args) {
        const Handle<T> child(std::make_shared<T>(std::forward<Args>(args)...));
        // Linked and listed before the check below, since Remove releases the child from its
        // parent's list.
        child->parent_ = this;
        children_.push_back(child);
        // A group already removed hands out a child that is removed too, so its handle reads as
        // false.
        if (IsRemoved()) child->Remove();
        return child;
    }
    std::vector<Handle<DisplayObject>>::iterator Find(const DisplayObject& child);
    void Raise(const DisplayObject& child);
    void Release(const DisplayObject& child);
    void AddQuads(DrawList& list, Quad whole) const override;

    Pictures& pictures_;
    const Steps& clock_;
    std::vector<Handle<DisplayObject>> children_;
};

}  // namespace orvik
