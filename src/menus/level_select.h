#pragma once

#include "menus/gatekeeper.h"

namespace orvik {

// World select: a row for each of the worlds 1 to 5. An open world's row starts its run, or first its story.
// On any other, Jed tells what is still missing or offers the world for coins.
class LevelSelect : public GameScene {
public:
    explicit LevelSelect(App& owner);

private:
    void AddRows();
    Handle<Image>& Row(int world) { return bklvl.at(world - 1); }
    bool IsOpen(int world) const;
    // Greys the rows of the worlds that are not open.
    void WorldLock();
    // The entrance: the rows slide in, and once they are there the controls act.
    void Moveit();
    void Accessit();

    // A tap on the back strip, and one on a row.
    void MenuS(Vec2 at);
    void Playlvl(int world, Vec2 at);
    void Enter(int world);
    void AskJed(int world);
    void BuyLevel(int world);
    // Frees the controls after a dialogue.
    void TButton() { backOk = true; }

    std::array<Handle<Image>, kWorldCount> bklvl;  // the rows
    Handle<Text> back;                             // a strip down the left edge
    std::optional<Gatekeeper> jed_;
    bool level1 = false;  // row 1 acts, even while Jed speaks
    bool backOk = false;  // the back strip and the other rows act
};

}  // namespace orvik
