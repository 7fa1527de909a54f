#pragma once

#include "engine/device.h"
#include "host/web_fetch.h"

namespace orvik {

// Fetches PNG and JPEG pictures of up to 4096 pixels a side, each on a thread of its own. Each also gets a
// private temporary folder of its own, so whatever keeps pictures by file name never takes one for another.
class WebDownloads : public Downloads {
public:
    explicit WebDownloads(const FetchLimits& limits = {}) : limits_(limits) {}

    std::unique_ptr<Download> FetchPicture(std::string_view url, std::string_view name) override;

private:
    FetchLimits limits_;
};

}  // namespace orvik
