#pragma once

#include "runner/run.h"

namespace orvik {

inline constexpr Color kCoinYellow{0.9, 0.9, 0};

inline std::string Metres(double distance) {
    return WholeNumber(distance) + "m";
}

// The distance and the coins of the run, in the screen's upper left corner.
class Hud {
public:
    // The distance stands `indent` further right until the first update.
    explicit Hud(Run& run, double indent = 0)
        : run_(run), DistanceText(AddRow(10, kWhite)), CoinText(AddRow(25, kCoinYellow)) {
        Update();
        DistanceText->SetX(DistanceText->X() + indent);
    }

    void ToFront() {
        DistanceText->ToFront();
        CoinText->ToFront();
    }

    void Update() {
        DistanceText->SetX(CoinText->X());
        DistanceText->SetText(Metres(run_.RunDistance));
        CoinText->SetText(std::to_string(run_.RunCoins));
    }

private:
    Handle<Text> AddRow(double top, Color color) {
        return run_.root.AddText("", {.size = 12,
                                      .at = run_.stage.Origin() + Vec2{10, top},
                                      .color = color,
                                      .anchor = kAnchorTopLeft});
    }

    Run& run_;
    Handle<Text> DistanceText, CoinText;
};

}  // namespace orvik
