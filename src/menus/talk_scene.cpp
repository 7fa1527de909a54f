/*
 * Plays a Story by fading objects in and out. The constructor records the visit and the exit, then
 * builds the pictures, boxes and lines in advance, fully transparent. A tap goes through Goneaway
 * to Play, which swaps what is shown by means of Replace; when the fades are over, Changeit either
 * frees the taps or starts the closing pause. Textoff is the gate between taps, and next_step_ the
 * position in both the steps and their lines.
 */
#include "menus/talk_scene.h"

#include <algorithm>

#include "menus/menu_screen.h"

namespace orvik {
namespace {

constexpr Milliseconds kNarrationFade = 800ms;
constexpr Milliseconds kStepTime = 500ms;
constexpr Milliseconds kClosingPause = 2000ms;
constexpr Milliseconds kFlickerTime = 200ms;
constexpr double kOffStageX = -300;

}  // namespace

// The parameter has been moved from by the time Textdis is sized, so the count comes from story_,
// which must stay declared before Textdis.
TalkScene::TalkScene(App& owner, Story story)
    : GameScene(owner), story_(std::move(story)), Textdis(story_.commentTalk.size()) {
    if (story_.note_entry) story_.note_entry(app.stores);
    WriteRouteCode(app.stores, story_.exit);

    if (!story_.narration.empty()) {
        // The narration takes the place of the shown line, so the first spoken line fades it out
        // like any other.
        shown_line_ =
            Root().AddText(story_.narration, Centred({.size = 10, .at = Stage().Centre(), .alpha = 0}));
        Textoff = true;
        Tween(*shown_line_, {.alpha = 1}, kNarrationFade, [this] { TapContinue(); });
    }
    // What is added later lies in front: Jed, his first line, Orvik, the remaining lines and last
    // the curtain, which has to cover them.
    AddJed();
    AddOrvik();
    // AddJed has already filled the slot of his first line; adding it again would put a second
    // copy in front of Orvik.
    for (std::size_t step = 0; step < Textdis.size(); ++step)
        if (!Textdis[step]) AddLine(step);
    if (story_.commentTalk.back().cue == Cue::Silence) AddCurtain();
    OnAnyTap([this] { Goneaway(); });
}

void TalkScene::AddJed() {
    const Vec2 at{Stage().X0 + 80, Stage().H - 50};
    jed_.portraits = AddPortraits(story_.TalkImgJ, {175, 150}, at);
    jed_.box =
        Root().AddImage("introjedbox.png", {.size = Size{233, 200}, .at = at + Vec2{140, -60}, .alpha = 0});
    // His first line lies right on the box, behind Orvik; all other lines are in front of both.
    AddLine(std::ranges::find(story_.commentTalk, Cue::Jed, &StoryStep::cue) - story_.commentTalk.begin());
}

void TalkScene::AddOrvik() {
    const Vec2 at{Stage().W - 80, Stage().H - 60}, close{Stage().W - 190, Stage().H - 150};
    orvik_.portraits = AddPortraits(story_.TalkImgO, {180, 180}, at);
    close_up_.portraits = AddPortraits(story_.close_up, {382, 350}, close);
    for (const Object& portrait : close_up_.portraits) portrait->SetScale(-1, 1);
    orvik_.box = AddOrvikBox(at + Vec2{-150, 0});
    if (!story_.close_up.empty()) close_up_.box = AddOrvikBox(close + Vec2{-150, 70});
}

void TalkScene::AddLine(std::size_t step) {
    const StoryStep& said = story_.commentTalk.at(step);
    // The line takes its place from the speaker's box, so the boxes must exist before the lines.
    if (const Speaker* speaker = SpeakerOf(said.cue))
        Textdis[step] = Root().AddText(
            said.line,
            Centred({.size = said.size, .at = speaker->box->Position(), .color = kBlack, .alpha = 0}));
}

void TalkScene::AddCurtain() {
    BlackS =
        Root().AddRect({.size = Stage().ScreenSize(), .at = Stage().Centre(), .color = kBlack, .alpha = 0});
    ToBe = Root().AddText("To be Continued...", {.size = 20, .at = Stage().Centre(), .alpha = 0});
}

std::vector<TalkScene::Object> TalkScene::AddPortraits(const std::vector<Portrait>& portraits, Size size,
                                                       Vec2 at) {
    std::vector<Object> added;
    for (const auto& [file, frames] : portraits) {
        if (frames == 1) {
            added.push_back(Root().AddImage(file, {.size = size, .at = at, .alpha = 0}));
        } else {
            const Sequence OrvikAnim{
                "Actor", {std::string(file), size, frames}, Frames(1, frames), kFlickerTime, Loop::Forever};
            added.push_back(Root().AddSprite(OrvikAnim, {.at = at, .alpha = 0}));
        }
    }
    return added;
}

TalkScene::Object TalkScene::AddOrvikBox(Vec2 at) {
    const auto box = Root().AddImage("introorvik.png", {.size = Size{280, 80}, .at = at, .alpha = 0});
    box->SetScale(1, -1);
    return box;
}

TalkScene::Speaker* TalkScene::SpeakerOf(Cue cue) {
    switch (cue) {
        case Cue::Jed: return &jed_;
        case Cue::Orvik: return &orvik_;
        case Cue::CloseUp: return &close_up_;
        default: return nullptr;
    }
}

void TalkScene::Goneaway() {
    if (Textoff) return;
    // After the last step nothing lowers this flag again, so next_step_ cannot run past the end.
    Textoff = true;
    Play(story_.commentTalk[next_step_], Textdis[next_step_]);
    ++next_step_;
    After(kStepTime, [this] { Changeit(); });
}

void TalkScene::Play(const StoryStep& step, const Object& line) {
    Speaker* const speaker = SpeakerOf(step.cue);
    // Two lines in a row by one speaker keep the box as it is; a step without a speaker fades it
    // out.
    Replace(shown_box_, speaker ? speaker->box : Object());
    // Each speaker has a portrait of his own on show, so Jed stays visible while Orvik answers.
    if (speaker) Replace(speaker->showing, speaker->portraits.at(step.portrait - 1));

    switch (step.cue) {
        case Cue::JedLeaves: Tween(*jed_.showing, {.x = kOffStageX}, kStepTime); break;
        case Cue::Curtain:
            // The black screen moves into the slot of the large portrait, which fades out as it
            // fades in. Silence leaves that slot alone, so the screen stays black while the
            // closing words fade.
            Replace(close_up_.showing, BlackS);
            Replace(shown_line_, ToBe);
            break;
        // The small Orvik makes way for the large one, and then the line is swapped as for any
        // speaker.
        case Cue::CloseUp: Replace(orvik_.showing, {}); [[fallthrough]];
        default: Replace(shown_line_, line);
    }
}

void TalkScene::Replace(Object& shown, const Object& next) {
    // Without this check an object that stays on show would be given a fade out and a fade in at
    // once.
    if (shown == next) return;
    if (shown) Tween(*shown, {.alpha = 0}, kStepTime);
    if (next) Tween(*next, {.alpha = 1}, kStepTime);
    shown = next;
}

void TalkScene::Changeit() {
    if (next_step_ < story_.commentTalk.size())
        TapContinue();
    else
        ChangePlace();
}

void TalkScene::ChangePlace() {
    // The scene changes 2500 ms after the last tap: 500 ms for the step and 2000 ms of pause.
    After(kClosingPause, [this] { GoChange(); });
}

}  // namespace orvik
