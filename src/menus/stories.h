#pragma once

#include <vector>

#include "app/router/route_code.h"

namespace orvik {

// What a tap brings about in a story.
enum class Cue {
    Jed,        // he speaks a line
    Orvik,      // he speaks a line
    JedLeaves,  // his box fades and he slides off the screen
    CloseUp,    // Orvik fills the screen and speaks a line
    Curtain,    // the screen goes black, with the closing words
    Silence     // the closing words fade
};

struct StoryStep {
    Cue cue;
    int portrait = 0;  // of the speaker, counted from 1
    double size = 0;   // of the line's letters
    std::string_view line;
};

// A picture of a speaker. One of several frames flickers through them.
struct Portrait {
    std::string_view file;
    int frames = 1;
};

// A dialogue between Jed and Orvik, as a TalkScene tells it.
struct Story {
    RouteCode exit;
    void (*note_entry)(Stores&) = nullptr;  // keeps a story from being told twice
    std::string_view narration;             // shown before the first tap
    std::vector<Portrait> TalkImgJ;         // Jed's portraits
    std::vector<Portrait> TalkImgO;         // Orvik's portraits
    std::vector<Portrait> close_up;         // his large one, in a story that ends on him alone
    std::vector<StoryStep> commentTalk;     // a step for each tap
};

// Before the first run of world 1.
Story Talk();
// Before the first run of world 5.
Story TalkFinal1();
// After every long enough run of world 5.
Story TalkFinal2();

}  // namespace orvik
