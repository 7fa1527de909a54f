#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/clock.h"

namespace orvik {

// How much a server may ask of the game before a fetch counts as failed.
struct FetchLimits {
    std::size_t bytes = 16 << 20;
    Milliseconds stall = 10s;    // without a byte of the body
    Milliseconds time = 120s;    // in all
    Milliseconds decoding = 3s;  // for the picture in the body
};

// The body that a GET of an http or https address brings, or nothing if anything goes wrong. It blocks, but
// gives up at once when asked to stop.
std::optional<std::string> Fetch(const std::string& url, const FetchLimits& limits, std::stop_token stop);

}  // namespace orvik
