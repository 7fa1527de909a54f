#pragma once

#include <string>

#include "engine/stage.h"

namespace orvik {

// The content area: 320 x 480, held in landscape and letterboxed.
inline constexpr Size kContent{480, 320};

constexpr StageMetrics StageFor(Size screen_pixels) {
    return StageMetrics::Letterbox(kContent, screen_pixels);
}

// The store whose builds sign in to the leaderboards.
inline constexpr std::string_view kAppleStore = "apple";

// What a build can choose; see cmake/settings.cmake.
struct BuildSettings {
    std::string TargetStore;
    std::string AdProvider;
    std::string BannerUnit;  // adverts count as set up when this is not empty
    std::string InterstitialUnit;
};

// The settings that this build was configured with.
BuildSettings ConfiguredSettings();

}  // namespace orvik
