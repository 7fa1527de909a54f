#pragma once

#include "engine/device.h"

namespace orvik {

// A world's best distance, as the save service had it when the run began.
class BestDistance {
public:
    // Anything stored that is not a finite number counts as 0.
    BestDistance(SaveService& saves, std::string file);

    double Get() const { return highscore; }
    // Saves 0 if nothing was ever saved.
    void checkForFile();
    // Saves the run's distance if it beats the best, and returns the larger of the two.
    double SaveBest(double distance);

private:
    SaveService& saves_;
    std::string file_;
    bool never_saved_;
    double highscore = 0;
};

}  // namespace orvik
