#pragma once

#include "menus/menu_screen.h"

namespace orvik {

// The sneaker collectors, a row for each, which opens that collector's profile. They count from 0.
class Follow : public MenuScreen {
public:
    explicit Follow(App& owner);

private:
    void AddRow(std::size_t collector, Vec2 picture);
    void InstaLink(std::size_t collector) { app.device.links.Open(app.settings.CollectorUrls[collector]); }
};

}  // namespace orvik
