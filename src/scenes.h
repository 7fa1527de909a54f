#pragma once

#include <string_view>
#include <vector>

#include "app/app.h"

namespace orvik {

inline constexpr std::string_view kFirstScene = "logo";

std::vector<std::string_view> SceneNames();
// Throws unless there is a scene of this name.
void CheckSceneName(std::string_view name);
// Makes every scene known to the app's engine.
void AddScenes(App& app);

}  // namespace orvik
