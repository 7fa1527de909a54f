#pragma once

#include "menus/menu_screen.h"

namespace orvik {

// Downloads the studio's wallpaper, shows it at its own size and saves it to the photo library. If the
// download fails, the screen goes on asking the player to wait.
class Wallpaper : public MenuScreen {
public:
    explicit Wallpaper(App& owner);

private:
    void AddSavedMessage();
    void WatchDownload();
    void ShowPicture();
    // "Save Image".
    void TakePic();
    bool SavePicture();
    void FadeSavedMessage(double alpha, Callback box_faded = {});
    void Dismiss();
    // Frees "Save Image" and "<" after the saved message.
    void DoitA() { Again = BackB = true; }
    void FrontM() override;

    std::unique_ptr<Download> download_;
    Timer watch_;
    Handle<Text> back_, hint_, waiting_, save_, saved_text_, dismiss_;
    Handle<Rect> saved_box_, shade_;
    Handle<Image> picture_;
    bool TakePermission = false;  // the picture is there to be saved
    bool Again = true;            // a save may start
    bool BoxD = false;            // the saved message is up
    bool BackB = true;            // "<" acts
};

}  // namespace orvik
