#pragma once

#include <array>
#include <string>

#include "app/collectors.h"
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
    std::string MicroblogUrl;
    std::string SocialUrl;
    std::string FeedbackAddress;
    std::string SoundAuthorUrl;
    std::array<std::string, kCollectors.size()> CollectorUrls;
    std::string WallpaperUrl;
};

// The settings that this build was configured with.
BuildSettings ConfiguredSettings();

}  // namespace orvik
