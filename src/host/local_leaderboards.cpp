/*
 * Merges a new score into the stored bests and writes the whole file again.
 */
#include "host/local_leaderboards.h"

#include <map>
#include <nlohmann/json.hpp>

namespace orvik {

void LocalLeaderboards::SetHighScore(std::string_view category, double value) {
    std::map<std::string, double> bests;
    // A missing or malformed file parses to a discarded value instead of throwing, so the bests
    // start empty.
    const auto stored = nlohmann::json::parse(documents_.Read(kFile).value_or(""), nullptr, false);
    if (stored.is_object())
        for (const auto& [name, best] : stored.items())
            if (best.is_number()) bests[name] = best;

    double& best = bests.try_emplace(std::string(category), value).first->second;
    best = std::max(best, value);
    documents_.Write(kFile, nlohmann::json(bests).dump(2));
}

}  // namespace orvik
