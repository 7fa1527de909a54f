#pragma once

#include "app/app.h"
#include "menus/stories.h"

namespace orvik {

// Tells a story, one step for each tap anywhere on the screen, and then leaves through the router. The story
// counts as told from the moment it is entered.
class TalkScene : public GameScene {
public:
    TalkScene(App& owner, Story story);

private:
    using Object = Handle<DisplayObject>;

    // The portraits and the speech box that belong to one place on the stage.
    struct Speaker {
        std::vector<Object> portraits;
        Object box;
        Object showing;  // one of the portraits, or none
    };

    void AddJed();
    void AddOrvik();
    // Adds nothing for a step in which no one speaks.
    void AddLine(std::size_t step);
    void AddCurtain();
    std::vector<Object> AddPortraits(const std::vector<Portrait>& portraits, Size size, Vec2 at);
    Object AddOrvikBox(Vec2 at);
    // Null for a step in which no one speaks.
    Speaker* SpeakerOf(Cue cue);

    // A tap: plays the next step, unless the last one is still fading.
    void Goneaway();
    void Play(const StoryStep& step, const Object& line);
    // Fades out what `shown` holds and fades in `next`, which takes its place. Either may be none.
    void Replace(Object& shown, const Object& next);
    // The end of a step's fades.
    void Changeit();
    void TapContinue() { Textoff = false; }
    // After the last step: a pause, then the router.
    void ChangePlace();
    void GoChange() { ShowScene("basementReload", Effect::Crossfade); }

    const Story story_;
    Speaker jed_, orvik_, close_up_;
    std::vector<Object> Textdis;  // the line of each step, or none
    Object BlackS, ToBe;          // the closing black screen and its words
    Object shown_line_, shown_box_;
    std::size_t next_step_ = 0;
    bool Textoff = false;  // taps are ignored
};

}  // namespace orvik
