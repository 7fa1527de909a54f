/*
 * Passes drawing, searching, animating and removing on to a group's children. The list runs from
 * back to front, so drawing walks it forwards and the search for listeners backwards. A child
 * leaves the list through Release, called from its own Remove.
 */
#include "engine/group.h"

#include <algorithm>

namespace orvik {

Handle<Image> Group::AddImage(std::string_view file, const ImageDef& def) {
    const Size own_size = pictures_.SizeOf(file);
    return Add<Image>(file, def.size.value_or(own_size), def);
}

Handle<Sprite> Group::AddSprite(const Sequence& sequence, const SpriteDef& def) {
    return Add<Sprite>(clock_, sequence, def);
}

// Each child takes itself off the list, which is what ends the loop.
void Group::Remove() {
    while (!children_.empty()) children_.back()->Remove();
    DisplayObject::Remove();
}

void Group::FindUnder(Vec2 point, std::vector<Handle<DisplayObject>>& found) {
    if (!IsShown()) return;
    const Vec2 inside = Place().ToLocal(point);
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        (*child)->FindUnder(inside, found);
}

void Group::Animate(std::vector<std::function<void()>>& due) {
    for (const auto& child : children_) child->Animate(due);
}

std::vector<Handle<DisplayObject>>::iterator Group::Find(const DisplayObject& child) {
    return std::ranges::find_if(children_, [&](const auto& handle) { return &*handle == &child; });
}

void Group::Raise(const DisplayObject& child) {
    const auto place = Find(child);
    // Shifts those in front down by one: raising A in A, B, C gives B, C, A.
    std::rotate(place, place + 1, children_.end());
}

void Group::Release(const DisplayObject& child) {
    // The child must be in the list, as erasing the end is undefined; its parent_ pointer vouches
    // for that.
    children_.erase(Find(child));
}

void Group::AddQuads(DrawList& list, Quad whole) const {
    for (const auto& child : children_) child->Draw(list, whole.place, whole.alpha);
}

}  // namespace orvik
