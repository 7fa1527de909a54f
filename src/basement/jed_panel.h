#pragma once

#include <map>

#include "app/app.h"
#include "app/jed_dialog.h"
#include "basement/basement_room.h"

namespace orvik {

// Jed's portrait and everything that he says in a room. He starts with a greeting, which goes away by itself.
class JedPanel {
public:
    // "Yes" and "No" below a question. They take taps only while they can be seen.
    struct Answers {
        Handle<Text> Agree, Disagree;
    };

    JedPanel(GameScene& scene, const BasementRoom& room);

    // Each fades its words in, in place of the greeting. They stay until Hush.
    void SayShortfall(int pair) { Say({buyTxtC.at(pair)}); }
    void SayWorn() { Say({buyTxt3}); }
    void AskToBuy(int pair) { Say({buyTxtB.at(pair), to_buy.Agree, to_buy.Disagree}); }
    void AskToPutOn(int pair) { Say({buyTxtOn.at(pair), to_put_on.Agree, to_put_on.Disagree}); }
    // Fades the words and their box out, and then calls `done`.
    void Hush(Callback done = {});

    Answers to_buy, to_put_on;

private:
    Handle<Text> AddLine(const Line& line);
    Answers AddAnswers();
    void Say(std::vector<Handle<Text>> words);
    // Takes the greeting away.
    void welcome(Milliseconds time);

    Scene& scene_;
    JedDialog look_;
    Handle<Image> commentBox, commentBox2;  // the greeting's box, and that of all other words
    Handle<Text> hiTxt;                     // the greeting
    std::map<int, Handle<Text>> buyTxtC, buyTxtB, buyTxtOn;  // by pair: the shortfall and the two questions
    Handle<Text> buyTxt3;                                    // the worn message
    std::vector<Handle<Text>> said_;
};

}  // namespace orvik
