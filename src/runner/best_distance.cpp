/*
 * Loads a best distance from its save file on construction and writes a new one only when it is
 * longer.
 */
#include "runner/best_distance.h"

#include <sstream>
#include <utility>

namespace orvik {

BestDistance::BestDistance(SaveService& saves, std::string file) : saves_(saves), file_(std::move(file)) {
    const std::string stored = saves.ReadSave(file_);
    never_saved_ = stored == SaveService::kEmpty;
    std::istringstream text(stored);
    std::string rest;
    // The text must be one number and nothing else: "12.5" counts, while "12.5 m" or an unreadable
    // text leaves highscore as it was.
    if (double number = 0; text >> number && !(text >> rest)) highscore = number;
}

void BestDistance::checkForFile() {
    if (std::exchange(never_saved_, false)) saves_.WriteSave(file_, 0);
}

double BestDistance::SaveBest(double distance) {
    if (distance <= highscore) return highscore;
    saves_.WriteSave(file_, distance);
    return distance;
}

}  // namespace orvik
