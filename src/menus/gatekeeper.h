#pragma once

#include <map>

#include "app/app.h"

namespace orvik {

// Jed at the gates of the worlds. He rises from below the screen while the rows dim, says one thing about a
// locked world and sinks again. The panel stops no tap from reaching the rows.
class Gatekeeper {
public:
    // `on_closed` is called whenever he has gone again, `on_accepted` with the world whose offer is taken.
    Gatekeeper(GameScene& scene, Callback on_closed, std::function<void(int world)> on_accepted);
    Gatekeeper(const Gatekeeper&) = delete;
    Gatekeeper& operator=(const Gatekeeper&) = delete;

    // The requirement and the shortfall, which close by themselves.
    void JedInfo(int world) { Tell(ComJText.at(world).requirement); }
    void JedInfoNE(int world) { Tell(ComJText.at(world).shortfall); }
    // The offer, which waits for its answer.
    void JedInfoP(int world);

private:
    struct Messages {
        Handle<Text> requirement, shortfall, offer;
    };

    void Tell(const Handle<Text>& message);
    // Once Jed has risen, the box fades in with `words`, and `on_risen` is called.
    void Open(std::vector<Handle<Text>> words, Callback on_risen);
    void FadeSpeech(double alpha);
    void ByeJed();
    // "Yes" and "No".
    void Accept();
    void RejectB();

    Scene& scene_;
    Callback on_closed_;
    std::function<void(int)> on_accepted_;
    Handle<Rect> Gray;   // dims the rows
    Handle<Image> Jead;  // the portrait
    Handle<Image> CommentBox;
    std::map<int, Messages> ComJText;  // by world
    Handle<Text> OptionY, OptionN;
    std::vector<Handle<Text>> words_;  // those of the open dialogue
    int levelB = 0;                    // the world last offered
    bool RejectBut = false;            // the answers act
};

}  // namespace orvik
