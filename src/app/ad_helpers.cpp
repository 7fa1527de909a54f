/*
 * Passes the game's advert requests on to the device's advertising service, with the unit names
 * taken from the build's settings. Both units share one listener, which prints the service's
 * responses to the console.
 */
#include "app/ad_helpers.h"

namespace orvik {

// The service and the settings are kept by reference, so both must outlive this object.
AdHelpers::AdHelpers(Device& device, const BuildSettings& settings, const StageMetrics& stage)
    : service_(device.adverts), settings_(settings), screen_origin_(stage.Origin()) {
    if (!IsSetUp()) return;
    // Captures the console instead of this, so the listener does not depend on this object's
    // lifetime.
    const auto adListener = [&console = device.console](const AdEvent& event) {
        console.Print("Message from the ads library: " + event.response);
    };
    service_.Init(settings.AdProvider, settings.BannerUnit, adListener);
    service_.Init(settings.AdProvider, settings.InterstitialUnit, adListener);
}

void AdHelpers::PreLoad() {
    service_.Load(AdKind::Interstitial, settings_.InterstitialUnit);
    service_.Load(AdKind::Banner, settings_.BannerUnit);
}

void AdHelpers::BannerAdShow() {
    if (IsSetUp()) service_.Show(AdKind::Interstitial, settings_.InterstitialUnit, screen_origin_);
}

void AdHelpers::BannerAdShow2() {
    if (IsSetUp()) service_.Show(AdKind::Banner, settings_.BannerUnit, {0, 0});
}

void AdHelpers::BannerAdHide() {
    if (IsSetUp()) service_.Hide();
}

}  // namespace orvik
