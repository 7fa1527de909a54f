/*
 * Acts out the life of an advert without a network. Load notes a kind as ready, Show uses that up
 * and builds the picture, and Draw adds it to each list until Hide drops it. Load and Show report
 * their outcome to the listener before they return.
 */
#include "host/local_adverts.h"

namespace orvik {

std::string NameOf(AdKind kind) {
    return kind == AdKind::Banner ? "banner" : "interstitial";
}

void LocalAdverts::Init(std::string_view, std::string_view, Listener listener) {
    listener_ = std::move(listener);
}

void LocalAdverts::Load(AdKind kind, std::string_view unit) {
    if (unit.empty()) return Report({"no unit to load the " + NameOf(kind) + " from", true});
    loaded_.insert(kind);
    Report({NameOf(kind) + " loaded"});
}

void LocalAdverts::Show(AdKind kind, std::string_view, Vec2 top_left) {
    // Erasing makes one load good for one showing; a failed Show leaves the advert that is already
    // up.
    if (!loaded_.erase(kind)) return Report({"no " + NameOf(kind) + " is loaded", true});

    static constexpr Steps kStill{};
    const bool banner = kind == AdKind::Banner;
    const Size size = banner ? Size{320, 36} : Size{stage_.AW, 54};
    shown_ = std::make_shared<Group>(pictures_, kStill);
    // The group is placed by its middle: a banner with its corner at (0, 0) goes to (160, 18).
    shown_->MoveTo(top_left + Vec2{size.width / 2, size.height / 2});
    shown_->AddRect({.size = size, .color = {0.85, 0.63, 0.36}});
    shown_->AddRect({.size = {size.width - 4, size.height - 4}, .color = {0.12, 0.08, 0.13}});
    shown_->AddText("Advertisement", {.size = 8, .at = {0, -size.height / 4}, .color = {0.6, 0.55, 0.6}});
    shown_->AddText("Fresh kicks in the basement", {.size = banner ? 10.0 : 16.0, .at = {0, 6}});
    Report({NameOf(kind) + " shown"});
}

void LocalAdverts::Hide() {
    shown_.reset();
}

void LocalAdverts::Draw(DrawList& list) const {
    if (shown_) shown_->Draw(list);
}

// Before Init there is no listener, and events are dropped.
void LocalAdverts::Report(const AdEvent& event) const {
    if (listener_) listener_(event);
}

}  // namespace orvik
