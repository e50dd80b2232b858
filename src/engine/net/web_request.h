#pragma once

/// GET requests that never stall a frame:
///
///     const WebRequest request(url);
///     co_await request.Wait();
///     if (request.Response().Succeeded()) Use(request.Response().body);

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/address.h"
#include "engine/net/background_job.h"

namespace engine {

struct WebOptions {
    /// Seconds on the wall clock for the whole transfer.
    double timeout = 15;
    std::size_t maxBytes = 1024 * 1024;
    /// Whether a file: address is accepted beside http: and https:. A redirect never leads to one.
    bool allowFiles = true;
};

struct WebResponse {
    [[nodiscard]] bool Succeeded() const { return error.empty(); }

    /// Why the request failed, was cancelled or got an HTTP error.
    std::string error;
    /// The HTTP status; 0 when there was none.
    int status = 0;
    /// What the server asked for with Retry-After; 0 when it did not.
    std::int64_t retryAfterSeconds = 0;
    /// Empty after a failure.
    std::string body;
};

/// Whether a transfer may follow a redirect from `from` to `to`. The settings name the addresses that the game may
/// use, so a redirect stays on the host it came from; it may move from http to https there, and never back.
[[nodiscard]] bool MayRedirect(const Address& from, const Address& to);

/// Everything a transfer needs. Make it on the main thread, and run it on any. It follows at most five redirects, and
/// only on the same host, where one from http to https is followed too; any other fails the transfer with a log line.
class WebTransfer {
public:
    /// While the device's network is "none", only a file: address can succeed. An address that the library refuses,
    /// or whose scheme the options do not allow, fails at once, before anything is sent.
    WebTransfer(Address address, WebOptions options);

    /// Blocks until the transfer ends.
    [[nodiscard]] WebResponse Run(const BackgroundJob::Cancelled& cancelled) const;

private:
    Address address_;
    WebOptions options_;
    bool online_;
};

/// Starts when it is made, and is cancelled when it is dropped.
class WebRequest {
public:
    explicit WebRequest(Address address, WebOptions options = {});

    [[nodiscard]] bool IsDone() const { return job_.IsDone(); }
    Routine Wait() const { return job_.Wait(); }
    void Cancel() { job_.Cancel(); }
    /// Only once it is done.
    [[nodiscard]] const WebResponse& Response() const { return *response_; }

private:
    std::shared_ptr<WebResponse> response_ = std::make_shared<WebResponse>();
    BackgroundJob job_;
};

}  // namespace engine
