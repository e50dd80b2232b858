#include "engine/net/web_request.h"

#include <algorithm>
#include <chrono>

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

// Redirects are followed here and not by the library, which would follow them to any host. The transfer fetches the
// address's own parse, so what it sends is what the checks and the log have read.
void Configure(CURL* easy, const Address& address, Clock::duration left, Download& download) {
    const auto leftMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    curl_easy_setopt(easy, CURLOPT_CURLU, address.Parsed());
    // Never file: the library's own reading of a file waits on a FIFO for ever and reads a device, so a file: address
    // is read by ReadFileAddress alone, and one that it cannot take is refused.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(leftMilliseconds, 1)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs must not hold up the application's end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
}

/// Why an address may not be fetched with these options; empty when it may.
std::string Refusal(const Address& address, const WebOptions& options) {
    if (!address.IsRead()) return fmt::format("the address cannot be read: {}", address.Problem());
    const bool allowed =
        address.Scheme() == "http" || address.Scheme() == "https" || (options.allowFiles && address.Scheme() == "file");
    if (!allowed) {
        return fmt::format("{} is refused: its protocol is not http, https{}", address.Shown(),
                           options.allowFiles ? " or file" : "");
    }
    // The library decodes no path that holds a control character, such as "%0A", into a file's name.
    if (address.Scheme() == "file" && !address.File()) {
        return fmt::format("{} is refused: its path cannot be decoded into the name of a file", address.Shown());
    }
    return {};
}

/// Reads a file: address as the data files are read: a FIFO, device or folder fails at once, where the library's
/// own open would wait on a FIFO for ever, past every timeout and every cancelling.
WebResponse ReadFileAddress(const std::string& file, std::size_t maxBytes) {
    std::string reason;
    auto text = ReadFile(file, &reason, maxBytes);
    if (!text) return {.error = fmt::format("cannot read {}: {}", file, reason)};
    return {.body = std::move(*text)};
}

using Easy = Owned<CURL, curl_easy_cleanup>;

struct Ending {
    /// The last request's, for its status; null when none could be made.
    Easy easy;
    CURLcode result = CURLE_OK;
    bool refusedRedirect = false;
};

/// Fetches `address` and the redirects that may be followed, within the time that the options give the whole
/// transfer.
Ending Follow(Address address, const WebOptions& options, Download& download,
              const BackgroundJob::Cancelled& cancelled) {
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::clamp(options.timeout, 0.001, kLongestTimeout)));
    for (int redirects = 0;; ++redirects) {
        // A handle of its own for each request: one that is handed another parse goes on reporting the address of
        // its last request.
        Ending ending{.easy = Easy(curl_easy_init())};
        if (!ending.easy) return {.result = CURLE_FAILED_INIT};
        download.body.clear();
        Configure(ending.easy.get(), address, deadline - Clock::now(), download);
        ending.result = Perform(ending.easy.get(), cancelled);
        const char* redirect = nullptr;
        if (ending.result == CURLE_OK) curl_easy_getinfo(ending.easy.get(), CURLINFO_REDIRECT_URL, &redirect);
        if (!redirect || cancelled) return ending;
        Address target(redirect);
        if (!MayRedirect(address, target)) {
            Log::Warning("Refused a redirect from {} to {}: one must stay on the same host, and on https",
                         address.Shown(), target.Shown());
            return {.easy = std::move(ending.easy), .refusedRedirect = true};
        }
        if (redirects == kMaxRedirects) return {.easy = std::move(ending.easy), .result = CURLE_TOO_MANY_REDIRECTS};
        address = std::move(target);
    }
}

}  // namespace

bool MayRedirect(const Address& from, const Address& to) {
    if (!from.IsRead() || !to.IsRead() || from.Host() != to.Host()) return false;
    return to.Scheme() == from.Scheme() || (from.Scheme() == "http" && to.Scheme() == "https");
}

WebTransfer::WebTransfer(Address address, WebOptions options)
    : address_(std::move(address)), options_(options), online_(Device::Network() != Reachability::None) {}

WebResponse WebTransfer::Run(const BackgroundJob::Cancelled& cancelled) const {
    if (std::string refusal = Refusal(address_, options_); !refusal.empty()) return {.error = std::move(refusal)};
    if (address_.Scheme() == "file") return ReadFileAddress(*address_.File(), options_.maxBytes);
    if (!online_) return {.error = "no network"};
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    Download download{.maxBytes = options_.maxBytes};
    const Ending ending = Follow(address_, options_, download, cancelled);

    long status = 0;
    curl_off_t retryAfter = 0;
    if (ending.easy) {
        curl_easy_getinfo(ending.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(ending.easy.get(), CURLINFO_RETRY_AFTER, &retryAfter);
    }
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

WebRequest::WebRequest(Address address, WebOptions options)
    : job_([response = response_, transfer = WebTransfer(std::move(address), options)](
               const BackgroundJob::Cancelled& cancelled) { *response = transfer.Run(cancelled); }) {}

}  // namespace engine
