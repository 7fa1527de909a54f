#pragma once

#include "app/config.h"
#include "engine/device.h"

namespace orvik {

// The game's few dealings with the advertising service. Without a banner unit in the build's settings the
// service is never set up, and nothing is shown or hidden.
class AdHelpers {
public:
    AdHelpers(Device& device, const BuildSettings& settings, const StageMetrics& stage);

    // Asks for an interstitial and a banner, set up or not.
    void PreLoad();
    // Shows the interstitial.
    void BannerAdShow();
    // Shows the banner.
    void BannerAdShow2();
    // Hides either.
    void BannerAdHide();

private:
    bool IsSetUp() const { return !settings_.BannerUnit.empty(); }

    Advertising& service_;
    const BuildSettings& settings_;
    Vec2 screen_origin_;
};

}  // namespace orvik
