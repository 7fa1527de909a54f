#pragma once

#include "menus/menu_screen.h"

namespace orvik {

// The credits: who made the game, the ways to reach them, and the switch for the worlds' music.
class Credit : public MenuScreen {
public:
    explicit Credit(App& owner);

private:
    void LinkWeb() { app.device.links.Open(app.settings.SoundAuthorUrl); }
    void TweetWeb() { app.device.links.Open(app.settings.MicroblogUrl); }
    void FaceWeb() { app.device.links.Open(app.settings.SocialUrl); }
    // Prepares a feedback mail.
    void MailT();

    // Switch the music off, and on again.
    void MuteS();
    void MuteS2();
    // Shows the icon that matches the switch.
    void MuteImg();

    Handle<Image> music_on_, music_off_;
};

}  // namespace orvik
