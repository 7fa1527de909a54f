/*
 * Carries out one GET on the calling thread and returns the body only if the transfer ended well
 * with status 200. Fetch owns a Body and both libcurl handles; Prepare gives the request that
 * Body's address, Append fills it and notes when it last grew, and Run drives the transfer,
 * reading that time to notice a stall. Too large a body, a stall, the overall time limit and a
 * stop request all end as an empty result.
 */
#include "host/web_fetch.h"

#include <curl/curl.h>

#include <memory>

namespace orvik {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMostRedirects = 5;
constexpr long kStatusOk = 200;

struct Body {
    std::size_t limit;
    std::string bytes;
    // Starts with the Body, so connecting and waiting for the first byte count towards the stall
    // too.
    Clock::time_point last_grown = Clock::now();
};

// Taking less than is offered ends the transfer.
std::size_t Append(char* data, std::size_t, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // A server need not announce a length, so the limit is also checked for each piece. A body of
    // exactly `limit` bytes still passes.
    if (body.bytes.size() + count > body.limit) return 0;
    body.bytes.append(data, count);
    body.last_grown = Clock::now();
    return count;
}

void Prepare(CURL* request, const std::string& url, const FetchLimits& limits, Body& body) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");  // holds for redirects too
    curl_easy_setopt(request, CURLOPT_DEFAULT_PROTOCOL, "none");     // a missing scheme is not guessed
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(request, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes));
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // stopping does not wait for a slow name server
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

// Runs the one transfer of `multi` and tells whether it came to a good end.
bool Run(CURLM* multi, const Body& body, Milliseconds stall, const std::stop_token& stop) {
    // The callback runs on the thread that asks for the stop, and curl_multi_wakeup may be called
    // from another thread. Its destructor waits for a callback in progress, so `multi` is not
    // freed under it.
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    for (int running = 0; !stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK;) {
        int unread = 0;
        if (const CURLMsg* end = curl_multi_info_read(multi, &unread)) return end->data.result == CURLE_OK;
        // Rounded up, since 0.4 ms left would otherwise become 0 and end the transfer early. If
        // the body last grew 3 s ago and the stall is 10 s, the poll waits at most 7000 ms.
        const auto patience = std::chrono::ceil<Milliseconds>(body.last_grown + stall - Clock::now());
        if (patience <= 0ms) break;
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    }
    return false;
}

}  // namespace

std::optional<std::string> Fetch(const std::string& url, const FetchLimits& limits, std::stop_token stop) {
    // Set up at the first fetch, since most games never make one.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) return std::nullopt;

    // Declared before the handles, so that it outlives the request that writes to it.
    Body body{limits.bytes};
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!multi || !request) return std::nullopt;

    Prepare(request.get(), url, limits, body);
    curl_multi_add_handle(multi.get(), request.get());
    const bool complete = Run(multi.get(), body, limits.stall, stop);
    curl_multi_remove_handle(multi.get(), request.get());

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // A 404 with an error page is a complete transfer for libcurl, hence the second test.
    if (!complete || status != kStatusOk) return std::nullopt;
    // A member is not moved by a plain return; it would be copied.
    return std::move(body.bytes);
}

}  // namespace orvik
