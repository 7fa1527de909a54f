/*
 * Holds the three dialogues as plain data, which TalkScene plays one step per tap. Each function
 * fills a fresh Story with its exit, its portraits and its steps; a step names its portrait by a
 * number counted from 1 in the list of the cue's speaker. TalkScene relies on there being at least
 * one step and at least one line by Jed, and looks portraits up with at(), so a number beyond the
 * list throws.
 */
#include "menus/stories.h"

// Rows are broken by hand. Jed's box has room for 190 x 128 stage units of text, Orvik's for 210 x 45.
namespace orvik {

Story Talk() {
    Story story{.exit = RouteCode::Game};
    // The lambda must capture nothing, because note_entry is a plain function pointer.
    // LevelSelect::Enter shows this story only while talkOver is 0.
    story.note_entry = [](Stores& stores) { stores.talkOver.Set(1); };
    story.narration =
        "After one joyride too many in a worn-out time machine, Orvik wakes up somewhere a whole universe "
        "away from his sneakers.";
    story.TalkImgJ = {{"introjed1.png"}, {"introjed2.png"}, {"introjed3.png"}};
    story.TalkImgO = {{"introorvik1.png"}, {"introorvik2.png"}, {"introorvik3.png"}, {"introorvik4.png"}};
    // The letter size is chosen per line so that the hand-broken rows fit the box: Jed's longest
    // row has 22 characters at size 8, 25 at size 7 and 29 at size 6. A longer row or an added one
    // may need a smaller size.
    story.commentTalk = {
        {Cue::Jed, 1, 10,
         "Orvik? Orvik!\n"
         "Come in, buddy!\n"
         "Are you alive?"},
        {Cue::Orvik, 1, 10, "Jed? Where did the\nbasement go?"},
        {Cue::Jed, 2, 8,
         "So, funny story.\n"
         "You know how I said\n"
         "the time machine was\n"
         "good for ten trips?\n"
         "Well, your last shoe\n"
         "hunt made it forty.\n"
         "It coughed, it smoked,\n"
         "and it sort of threw\n"
         "you into a parallel\n"
         "universe. Just a bit.\n"
         "Please don't be mad."},
        {Cue::Orvik, 2, 10, "A PARALLEL UNIVERSE?\nIn my GOOD shoes?!"},
        {Cue::Jed, 3, 7,
         "Relax, I have a plan!\n"
         "Gold fuels the machine,\n"
         "and running charges it.\n"
         "So grab every coin you\n"
         "see and keep those legs\n"
         "going. With enough of\n"
         "both I can bounce you\n"
         "from world to world until\n"
         "one of them is ours.\n"
         "Oh, and never stop. The\n"
         "locals look a bit bitey."},
        {Cue::Orvik, 3, 10, "...Jed."},
        {Cue::Jed, 3, 6,
         "Way ahead of you! I can push\n"
         "small things through the gap,\n"
         "so I'm sending you a hover\n"
         "board and my uncle's shotgun.\n"
         "It only fires while you ride,\n"
         "because I wired them both to\n"
         "the same battery. I tried to\n"
         "send a sandwich too, but it\n"
         "came back inside out.\n"
         "The shotgun should be fine."},
        {Cue::Orvik, 4, 8, "Run fast and look good?\nI was born laced up."},
        {Cue::Jed, 3, 10,
         "That's my guy!\n"
         "Dinner is at six.\n"
         "Now RUN!"},
    };
    return story;
}

Story TalkFinal1() {
    // LevelSelect::Enter shows this story in place of the run of world 5, so the exit leads on to
    // the run that was held back.
    Story story{.exit = RouteCode::Game5};
    story.note_entry = [](Stores& stores) {
        stores.talkOver.DefaultToZero();
        // This is the flag that Enter tests for world 5; talkOver above belongs to the story of
        // world 1.
        stores.talkOver2.Set(1);
    };
    story.TalkImgJ = {{"introjed3.png"}};
    // The second picture has 2 frames, so AddPortraits makes it a looping sprite; the others
    // become still images.
    story.TalkImgO = {{"endOrvik1.png"}, {"endOrvik2.png", 2}, {"endOrvik3.png"}};
    story.commentTalk = {
        {Cue::Orvik, 1, 10, "Jed? My hand is\ngoing green!"},
        {Cue::Jed, 1, 10,
         "Oh, fascinating!\n"
         "You're breaking\n"
         "into bits and\n"
         "leaking into\n"
         "yet another\n"
         "dimension!"},
        {Cue::Orvik, 2, 10, "I NEED THOSE BITS!\nPUT THEM BACK, JED!!"},
        {Cue::Jed, 1, 10,
         "Deep breaths!\n"
         "While you\n"
         "have lungs."},
        {Cue::Orvik, 3, 10, "Ulp."},
        {Cue::Jed, 1, 10,
         "Good news:\n"
         "energy holds you\n"
         "together! So keep\n"
         "running and grab\n"
         "all you can.\n"
         "I won't lose you.\n"
         "That's a promise."},
        {Cue::Orvik, 3, 8, "Okay. Running I can do.\nDust my sneakers for me."},
    };
    return story;
}

Story TalkFinal2() {
    // note_entry stays null here, so nothing marks the story as told and it can be shown again.
    Story story{.exit = RouteCode::Menu};
    story.TalkImgJ = {{"introjed3.png"}};
    story.TalkImgO = {{"endOrvik3.png"}};
    // The CloseUp step below needs this list: without it TalkScene builds neither the large
    // portrait nor the box that its line is placed on.
    story.close_up = {{"endOrvik4.png"}};
    // The order of the last four steps matters. Jed can slide away only after he has been shown,
    // and Silence must come last, because TalkScene builds the black screen and the closing words
    // only for a story that ends on it. Steps without a speaker keep portrait 0, which is never
    // looked up. The story takes 14 taps in all.
    story.commentTalk = {
        {Cue::Orvik, 1, 7,
         "Jed, I've run out of world.\n"
         "It's all ones and zeros here\n"
         "and I think I'm a zero."},
        {Cue::Jed, 1, 9,
         "Not to me, pal!\n"
         "And guess what?\n"
         "That last run did\n"
         "the trick. I know\n"
         "how to bring you\n"
         "home. In one piece!"},
        {Cue::Orvik, 1, 10, "How?"},
        {Cue::Jed, 1, 8,
         "We run the machine\n"
         "in reverse! I only\n"
         "need help from the\n"
         "one person who knows\n"
         "how: its inventor.\n"
         "I sort of borrowed\n"
         "it from her garage."},
        {Cue::Orvik, 1, 10, "Borrowed?!"},
        {Cue::Jed, 1, 10, "I did leave\na note."},
        {Cue::Orvik, 1, 10, "Who IS she, Jed?\nWill she help?"},
        {Cue::Jed, 1, 10, "My big sister!"},
        {Cue::Orvik, 1, 6,
         "The one who swore to mail you\n"
         "to the moon if you ever touched\n"
         "her stuff again? THAT sister?"},
        {Cue::Jed, 1, 10,
         "You're worth it.\n"
         "I'm off to find\n"
         "her. Stay right\n"
         "there. Back in\n"
         "a jiffy!"},
        {Cue::JedLeaves},
        {Cue::CloseUp, 1, 10, "Jed? ...Buddy?"},
        {Cue::Curtain},
        {Cue::Silence},
    };
    return story;
}

}  // namespace orvik
