#pragma once

#include "engine/device.h"

namespace orvik {

// Stands in for a leaderboard service: it signs in at once and keeps each category's best in one file.
class LocalLeaderboards : public Leaderboards {
public:
    static constexpr std::string_view kFile = "leaderboards.json";

    explicit LocalLeaderboards(Files& documents) : documents_(documents) {}

    void Init(Listener listener) override { listener({.type = "init", .data = true}); }
    void SetHighScore(std::string_view category, double value) override;

private:
    Files& documents_;
};

}  // namespace orvik
