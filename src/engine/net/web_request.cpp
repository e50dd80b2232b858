#include "engine/net/web_request.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/owned.h"
#include "engine/host/device.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kCancelCheckMilliseconds = 20;
constexpr double kLongestTimeout = 3600;
constexpr int kFirstStatusPastSuccess = 300;

struct Download {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& download = *static_cast<Download*>(target);
    download.tooLarge = size > download.maxBytes - download.body.size();
    if (download.tooLarge) return 0;
    download.body.append(data, size);
    return size;
}

// The multi interface is used for its short waits, between which a cancelled transfer can be left.
CURLcode Perform(CURL* easy, const BackgroundJob::Cancelled& cancelled) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    int running = 0;
    while (!cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

void Configure(CURL* easy, const std::string& url, const WebOptions& options, Download& download) {
    const auto timeoutMilliseconds = static_cast<long>(std::clamp(options.timeout, 0.001, kLongestTimeout) * 1000);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.allowFiles ? "http,https,file" : "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs must not hold up the application's end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
}

}  // namespace

WebTransfer::WebTransfer(std::string url, WebOptions options)
    : url_(std::move(url)), options_(options), online_(Device::Network() != Reachability::None) {}

WebResponse WebTransfer::Run(const BackgroundJob::Cancelled& cancelled) const {
    if (!online_ && !url_.starts_with("file:")) return {.error = "no network"};
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    if (started != CURLE_OK || !easy) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    Download download{.maxBytes = options_.maxBytes};
    Configure(easy.get(), url_, options_, download);
    const CURLcode result = Perform(easy.get(), cancelled);

    long status = 0;
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy.get(), CURLINFO_RETRY_AFTER, &retryAfter);
    WebResponse response{.status = static_cast<int>(status), .retryAfterSeconds = retryAfter};
    if (cancelled) {
        response.error = "cancelled";
    } else if (download.tooLarge) {
        response.error = fmt::format("the answer is larger than {} bytes", options_.maxBytes);
    } else if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status >= kFirstStatusPastSuccess) {
        response.error = fmt::format("HTTP status {}", status);
    } else {
        response.body = std::move(download.body);
    }
    return response;
}

WebRequest::WebRequest(std::string url, WebOptions options)
    : job_([response = response_, transfer = WebTransfer(std::move(url), options)](
               const BackgroundJob::Cancelled& cancelled) { *response = transfer.Run(cancelled); }) {}

}  // namespace engine
