#pragma once

#include "runner/run.h"

namespace orvik {

// The result of a run, in a box that springs up over the dimmed scene. Once it has settled, a tap anywhere
// leads on.
class GameOverPanel {
public:
    // What stands around a number of coins.
    struct Currency {
        std::string before, after;
    };

    GameOverPanel(Run& run, double best, const Currency& currency, Callback SceneChange);
    GameOverPanel(const GameOverPanel&) = delete;
    GameOverPanel& operator=(const GameOverPanel&) = delete;

    void ToFront();

private:
    // The entrance: from tiny to oversize, and back to its size.
    void Grow();
    void ScaleAll(double scale, Callback completion);

    Run& run_;
    Handle<Rect> Gray;                           // the overlay
    std::vector<Handle<DisplayObject>> pieces_;  // the box and its texts
    bool MenuB = false;                          // a tap may leave
};

}  // namespace orvik
