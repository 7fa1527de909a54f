/*
 * Lays out the credits with their links and the music switch. The switch is two icons on one spot:
 * a tap stores 1 or 0 in muteSound, and MuteImg then reads the store back to show one icon and
 * hide the other.
 */
#include "menus/credit.h"

namespace orvik {
namespace {

constexpr Color kLinkInk{0, 0.5, 0.9};

}  // namespace

Credit::Credit(App& owner) : MenuScreen(owner) {
    app.stores.muteSound.DefaultToZero();

    const auto row = [this](double below_heading) { return HeadingPlace() + Vec2{0, below_heading}; };
    AddBack();
    Root().AddText("Credits", {.size = 30, .at = row(0)});
    Root().AddText(
        "Made by Quorbit, an independent software development team devoted to making entertaining games.",
        Centred({.size = 10, .at = row(50)}));
    Root().AddText("Corlith: Sound", {.at = row(100), .color = kLinkInk})->OnTap([this] { LinkWeb(); });
    Root().AddText("Belvano: Graphics", {.at = row(140)});
    Root().AddText("Ardemis: Programming", {.at = row(180)});

    // The three links stand 50 units apart around the middle: at a width of 400 their x are 150,
    // 200 and 250.
    const Vec2 foot{Stage().W / 2, Stage().H - 25}, apart{50, 0}, corner{Stage().X0 + 30, foot.y};
    AddIcon("mail.png", foot - apart, [this] { MailT(); });
    AddIcon("twitter.png", foot, [this] { TweetWeb(); });
    AddIcon("facebook.png", foot + apart, [this] { FaceWeb(); });
    music_on_ = AddIcon("mute1.png", corner, [this] { MuteS(); });
    music_off_ = AddIcon("mute2.png", corner, [this] { MuteS2(); });
    // Comes last, as it needs both icons.
    MuteImg();
}

void Credit::MailT() {
    // The fixed text is already percent-encoded, while the address and the architecture go in as
    // they are.
    app.device.links.Open("mailto:" + app.settings.FeedbackAddress +
                          "?subject=Quorbit%20-%20Feedback%20-%201.0,%20" + app.device.architecture +
                          "%20&body=");
}

void Credit::MuteS() {
    app.stores.muteSound.Set(1);
    MuteImg();
}

void Credit::MuteS2() {
    app.stores.muteSound.Set(0);
    MuteImg();
}

void Credit::MuteImg() {
    // Any value but 0 counts as muted.
    const bool muted = app.stores.muteSound.Get() != 0;
    music_on_->SetAlpha(muted ? 0 : 1);
    music_off_->SetAlpha(muted ? 1 : 0);
}

}  // namespace orvik
