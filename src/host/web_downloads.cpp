#include "host/web_downloads.h"

#include <SDL_image.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "host/folders.h"
#include "host/picture_check.h"

namespace orvik {
namespace {

class WebDownload : public Download {
public:
    WebDownload(std::string url, std::string name, const FetchLimits& limits)
        : worker_([=, this](std::stop_token stop) {
              const std::optional<std::string> body = Fetch(url, limits, stop);
              const bool arrived = body && Keep(name, *body) && Check(limits.decoding, stop);
              state_ = arrived ? State::Arrived : State::Failed;
              SDL_TLSCleanup();  // SDL frees its error text by itself only on threads of its own making
          }) {}

    State GetState() const override { return state_; }
    std::string File() const override { return file_; }

private:
    bool Keep(const std::string& name, const std::string& body) {
        try {
            file_ = folder_.emplace().Path() / name;
        } catch (const std::runtime_error&) {
            return false;
        }
        return (std::ofstream(file_, std::ios::binary) << body << std::flush).good();
    }

    bool Check(Milliseconds patience, const std::stop_token& stop) const {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + patience;
        return IsFitToShow(file_, [&] { return stop.stop_requested() || Clock::now() >= deadline; });
    }

    // The worker's alone for as long as the state is Running.
    std::optional<TemporaryFolder> folder_;
    std::filesystem::path file_;

    std::atomic<State> state_ = State::Running;
    std::jthread worker_;  // last, so that it ends before anything it uses
};

}  // namespace

std::unique_ptr<Download> WebDownloads::FetchPicture(std::string_view url, std::string_view name) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // here, so that two threads never set a decoder up at once
    return std::make_unique<WebDownload>(std::string(url), std::string(name), limits_);
}

}  // namespace orvik
