#include "engine/net/web_request.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/strings.h"
#include "engine/host/device.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 5;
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

// Redirects are followed here and not by the library, which would follow them to any host.
void Configure(CURL* easy, const std::string& url, const WebOptions& options, Clock::duration left,
               Download& download) {
    const auto leftMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.allowFiles ? "http,https,file" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(leftMilliseconds, 1)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs must not hold up the application's end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
}

struct Address {
    std::string scheme;
    std::string host;
};

std::optional<Address> Parse(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    Address address;
    for (auto [part, target] : {std::pair{CURLUPART_SCHEME, &address.scheme}, {CURLUPART_HOST, &address.host}}) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return std::nullopt;
        *target = ToLower(text);
        curl_free(text);
    }
    return address;
}

/// The file that a file: address names; none for an address of another scheme, or one that the library would refuse.
std::optional<std::string> FileOf(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    std::optional<std::string> file;
    char* scheme = nullptr;
    char* path = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && ToLower(scheme) == "file" &&
        curl_url_get(parsed.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
        file = path;
    }
    curl_free(scheme);
    curl_free(path);
    return file;
}

/// Reads a file: address as the data files are read: a FIFO, device or folder fails at once, where the library's
/// own open would wait on a FIFO for ever, past every timeout and every cancelling.
WebResponse ReadFileAddress(const std::string& file, std::size_t maxBytes) {
    std::string reason;
    auto text = ReadFile(file, &reason, maxBytes);
    if (!text) return {.error = fmt::format("cannot read {}: {}", file, reason)};
    return {.body = std::move(*text)};
}

struct Ending {
    CURLcode result = CURLE_OK;
    bool refusedRedirect = false;
};

/// Fetches `url` and the redirects that may be followed, within the time that the options give the whole transfer.
Ending Follow(CURL* easy, std::string url, const WebOptions& options, Download& download,
              const BackgroundJob::Cancelled& cancelled) {
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::clamp(options.timeout, 0.001, kLongestTimeout)));
    for (int redirects = 0;; ++redirects) {
        download.body.clear();
        Configure(easy, url, options, deadline - Clock::now(), download);
        const CURLcode result = Perform(easy, cancelled);
        const char* redirect = nullptr;
        if (result == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirect);
        if (!redirect || cancelled) return {.result = result};
        if (!MayRedirect(url, redirect)) {
            Log::Warning("Refused a redirect from {} to {}: one must stay on the same host, and on https",
                         ShownAddress(url), ShownAddress(redirect));
            return {.refusedRedirect = true};
        }
        if (redirects == kMaxRedirects) return {.result = CURLE_TOO_MANY_REDIRECTS};
        url = redirect;
    }
}

}  // namespace

bool MayRedirect(const std::string& from, const std::string& to) {
    const auto origin = Parse(from);
    const auto target = Parse(to);
    if (!origin || !target || origin->host != target->host) return false;
    return target->scheme == origin->scheme || (origin->scheme == "http" && target->scheme == "https");
}

WebTransfer::WebTransfer(std::string url, WebOptions options)
    : url_(std::move(url)), options_(options), online_(Device::Network() != Reachability::None) {}

WebResponse WebTransfer::Run(const BackgroundJob::Cancelled& cancelled) const {
    if (!online_ && !url_.starts_with("file:")) return {.error = "no network"};
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    if (started != CURLE_OK || !easy) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    if (options_.allowFiles) {
        if (const auto file = FileOf(url_)) return ReadFileAddress(*file, options_.maxBytes);
    }

    Download download{.maxBytes = options_.maxBytes};
    const Ending ending = Follow(easy.get(), url_, options_, download, cancelled);

    long status = 0;
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy.get(), CURLINFO_RETRY_AFTER, &retryAfter);
    WebResponse response{.status = static_cast<int>(status), .retryAfterSeconds = retryAfter};
    if (cancelled) {
        response.error = "cancelled";
    } else if (download.tooLarge) {
        response.error = fmt::format("the answer is larger than {} bytes", options_.maxBytes);
    } else if (ending.result != CURLE_OK) {
        response.error = curl_easy_strerror(ending.result);
    } else if (ending.refusedRedirect) {
        response.error = "a redirect that was refused";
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
