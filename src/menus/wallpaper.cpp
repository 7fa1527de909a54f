/*
 * Fetches a picture, shows it and saves it on request. The download starts during construction,
 * and WatchDownload polls it on each frame until it ends. ShowPicture then puts the picture up
 * and, once the hint has faded, lets TakePic work. A successful save raises a message that blocks
 * further saves and the way back until Dismiss has faded it; the four flags carry these states
 * from one callback to the next.
 */
#include "menus/wallpaper.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr Milliseconds kPictureFade = 100ms, kQuickFade = 500ms, kSlowFade = 1000ms;
constexpr double kShaded = 0.4;

bool Overlap(const Box& a, const Box& b) {
    // The comparisons are strict, so boxes that only touch do not overlap: one from 0 to 10 and
    // one from 10 to 20 fail at 10 < 10.
    return a.Left() < b.Right() && b.Left() < a.Right() && a.Top() < b.Bottom() && b.Top() < a.Bottom();
}

}  // namespace

Wallpaper::Wallpaper(App& owner)
    : MenuScreen(owner),
      download_(app.device.downloads.FetchPicture(app.settings.WallpaperUrl, "helloCopy.png")) {
    Root().AddText("Wallpaper", {.size = 30, .at = HeadingPlace()});
    back_ = AddBack({65, 65});
    hint_ =
        Root().AddText("If the wallpaper does not load please check\nyour connection or force quit the app.",
                       Centred({.size = 10, .at = HeadingPlace() + Vec2{0, 50}}));
    waiting_ = Root().AddText("Please wait while the\nWallpaper Loads...",
                              Centred({.size = 10, .at = Stage().Centre()}));
    save_ = Root().AddText("Save Image", {.size = 16, .at = {Stage().W / 2, Stage().H - 30}, .alpha = 0});
    save_->OnTap([this] { TakePic(); });
    AddSavedMessage();
    watch_ = OnFrame([this] { WatchDownload(); });
}

void Wallpaper::AddSavedMessage() {
    const Vec2 centre = Stage().Centre(), apart{0, 20};
    saved_box_ = Root().AddRect({.size = {300, 100}, .at = centre, .color = kBlack, .alpha = 0});
    saved_text_ = Root().AddText("Image Saved Please Check\nweekly for new wallpaper",
                                 Centred({.size = 10, .at = centre - apart, .alpha = 0}));
    dismiss_ = Root().AddText("Dismiss", {.at = centre + apart, .alpha = 0});
    dismiss_->OnTap([this] { Dismiss(); });
    shade_ = Root().AddRect({.size = Stage().ScreenSize(), .at = centre, .color = kBlack, .alpha = 0});
}

void Wallpaper::WatchDownload() {
    const Download::State state = download_->GetState();
    if (state == Download::State::Running) return;
    // The download has ended one way or the other, so the polling stops here; otherwise the next
    // frame would add the picture again.
    watch_.Cancel();
    if (state == Download::State::Arrived)
        ShowPicture();
    else
        app.device.console.Print("Network error - download failed");
}

void Wallpaper::ShowPicture() {
    picture_ = Root().AddImage(download_->File(), {.at = Stage().Centre(), .alpha = 0});
    // A large picture must not hide the only two controls.
    for (const auto& control : {back_, save_})
        if (Overlap(control->Bounds(), picture_->Bounds())) control->ToFront();

    Tween(*picture_, {.alpha = 1}, kPictureFade);
    Tween(*waiting_, {.alpha = 0}, kQuickFade);
    // Saving waits for this fade of 500 ms. The picture needs only 100 ms to become opaque, so it
    // is not saved half faded.
    Tween(*hint_, {.alpha = 0}, kQuickFade, [this] { TakePermission = true; });
    Tween(*save_, {.alpha = 1}, kSlowFade);
}

void Wallpaper::TakePic() {
    if (!TakePermission || !Again) return;
    // A failed save leaves the flags as they were, so the player can try again.
    if (!SavePicture()) return app.device.console.Print("The wallpaper could not be saved");
    Again = BackB = false;
    BoxD = true;
    PlaySound(app.sounds.CameraSFX);
    // Each call puts its object above the one before, so the shade covers the picture and the
    // controls, and the message lies on top of the shade.
    shade_->ToFront();
    saved_box_->ToFront();
    saved_text_->ToFront();
    dismiss_->ToFront();
    FadeSavedMessage(1);
}

// The part of the screen that the picture covers, without the controls or what is left of an earlier message.
bool Wallpaper::SavePicture() {
    DrawList list;
    // The backdrop is drawn first, so it lies behind the picture.
    backdrop_->Draw(list);
    picture_->Draw(list);
    const Size size = picture_->GetSize();
    // Each side is cut to the screen on its own: with AW 320 and AH 480, a picture of 400 x 300 is
    // saved as 320 x 300.
    return app.device.photos.Save(
        list, {Stage().Centre(), {std::min(size.width, Stage().AW), std::min(size.height, Stage().AH)}});
}

void Wallpaper::FadeSavedMessage(double alpha, Callback box_faded) {
    // The callback hangs on the box, which fades in 500 ms, so after Dismiss the controls are free
    // while the shade still has 500 ms to go.
    Tween(*saved_box_, {.alpha = alpha}, kQuickFade, std::move(box_faded));
    Tween(*saved_text_, {.alpha = alpha}, kQuickFade);
    Tween(*dismiss_, {.alpha = alpha}, kSlowFade);
    Tween(*shade_, {.alpha = kShaded * alpha}, kSlowFade);
}

void Wallpaper::Dismiss() {
    if (!BoxD) return;
    // Cleared before the fade starts, so a second tap on the fading word does nothing.
    BoxD = false;
    FadeSavedMessage(0, [this] { DoitA(); });
}

void Wallpaper::FrontM() {
    // While the saved message is up the tap is dropped.
    if (BackB) MenuScreen::FrontM();
}

}  // namespace orvik
