#pragma once

#include "basement/closet.h"
#include "basement/enlarged_view.h"
#include "basement/jed_panel.h"

namespace orvik {

// One room of the sneaker basement. A tap on a pair has Jed offer it, offer to put it on, name the coins that
// are missing or say that it is worn: one dialogue at a time. After a "Yes" the router builds the room anew.
class Basement : public GameScene {
public:
    Basement(App& owner, BasementRoom room);

private:
    void OpenStores();
    void AddExit();

    // A tap on a slot.
    void showShoe(const Slot& slot);
    // Holds the pair up and dims the exit.
    void ShoeBig(const Slot& slot);
    // A message closes by itself; a question waits for its answer.
    void CloseSoon();
    // Ends a message or a refused question, and gives the controls back.
    void hideTxt();
    // Frees the slots, once Jed's words have faded.
    void ButtonWorkAgain2() { ButtonWork2 = true; }

    // "Yes" to either question, and "No" to both.
    void BuyitShoe();
    void PutOnShoe();
    void NoShoe();
    void WearAndRebuild(int pair);

    // Taps on ">" and on the door.
    void FrontM();
    void moveCabin();

    // The exits act while no pair is held up, and the answers while one is.
    bool BackB() const { return !view_.Jordy(); }
    bool ButtonWork() const { return !BackB(); }

    const BasementRoom room_;
    Closet closet_;  // these three are stacked in this order
    EnlargedView view_;
    JedPanel jed_;
    Handle<Text> TextShow;    // the ">", in the room that has one
    Handle<Text> TextShow2;   // the coin balance
    bool ButtonWork2 = true;  // the slots act: no dialogue is open or fading out
};

}  // namespace orvik
