/*
 * Fetches the configuration in a routine, parses it into a map of texts and holds it apart until
 * it is activated. Values move from fetched_ to activated_, and from there to the preferences,
 * which the constructor reads at the next launch. Lookups see only the activated values and the
 * defaults, so a fetch by itself changes nothing that callers read. A serial number tells a
 * running fetch that a newer one has replaced it.
 */
#include "platform/remote_config/http_remote_config.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "platform/local_service.h"

namespace platform {
namespace {

constexpr std::string_view kActivatedKey = "local_remote_config";
constexpr int kTooManyRequests = 429;
constexpr std::int64_t kShortestThrottle = 60;
constexpr std::int64_t kLongestThrottle = 24 * 60 * 60;
// The values are stored within one frame, which bounds their size.
constexpr std::size_t kMaxDocumentBytes = 256 * 1024;

/// A member that is not a text is taken as its JSON text, so a table need not be quoted.
std::optional<ConfigValues> ParseDocument(std::string_view text, std::string* reason = nullptr) {
    const Json document = ParseJson(text, reason);
    if (!document.is_object()) return std::nullopt;
    ConfigValues values;
    for (const auto& [key, member] : document.items()) {
        // A null member is left out, so the default of that key still shows through.
        if (!member.is_null()) values.emplace(key, PlainText(member));
    }
    return values;
}

// Writes each value as a JSON text, the form that ParseDocument turns back into the same values at
// the next launch.
std::string WriteDocument(const ConfigValues& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) document[key] = value.StringValue();
    return DumpJson(document);
}

// Settings win over fetched values key by key. A null override is dropped in parsing, so it cannot
// remove a key.
void ApplyOverrides(ConfigValues& values) {
    const auto overrides = ParseDocument(Settings::GetJson("remoteConfig.overrides"));
    if (!overrides) return;
    for (const auto& [key, value] : *overrides) values[key] = value;
}

/// How a request for the document has ended.
struct Answer {
    WebResponse response;
    /// None after a failure, which the response's error explains.
    std::optional<ConfigValues> values;
};

Answer Read(WebResponse response) {
    if (!response.Succeeded()) return {std::move(response), std::nullopt};
    // Stands for JSON that parses but is no object, such as a list, for which ParseDocument writes
    // no reason of its own.
    std::string reason = "it is another kind of value";
    auto values = ParseDocument(response.body, &reason);
    if (!values) response.error = "the answer is not a JSON object that can be used: " + reason;
    return {std::move(response), std::move(values)};
}

// Keeps the server's wish between a minute and a day: 5 seconds become 60, and 100000 become
// 86400.
DateTime ThrottleEnd(std::int64_t retryAfterSeconds) {
    DateTime end = Calendar::Now();
    end.ticks += std::clamp(retryAfterSeconds, kShortestThrottle, kLongestThrottle) * DateTime::kTicksPerSecond;
    return end;
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig()
    : activated_(ParseDocument(Prefs::GetString(kActivatedKey)).value_or(ConfigValues())) {}

void HttpRemoteConfig::Fetch(Owner owner, std::function<void(TaskOutcome)> done) {
    info_.status = FetchInfo::Status::Pending;
    info_.failureReason = FetchInfo::Reason::None;
    // Raising the serial here makes a fetch that is still waiting find itself outdated when it
    // next looks.
    Routines::Start(work_, std::move(owner), RunFetch(++latestFetch_, std::move(done)));
}

Routine HttpRemoteConfig::RunFetch(int serial, std::function<void(TaskOutcome)> done) {
    co_await RealSeconds(Settings::GetNumber("remoteConfig.delay"));
    Answer answer;
    if (const std::string url = Settings::GetString("remoteConfig.url"); !url.empty()) {
        const WebTransfer transfer(url, {.timeout = Settings::GetNumber("remoteConfig.timeout", WebOptions().timeout),
                                         .maxBytes = kMaxDocumentBytes});
        // Parsed on the job's thread too, so that no answer can hold a frame up.
        const auto read = std::make_shared<Answer>();
        // The job shares ownership of the result, so its thread still has a valid place to write
        // if this routine stops waiting.
        const BackgroundJob job([transfer, read](const auto& cancelled) { *read = Read(transfer.Run(cancelled)); });
        while (!job.IsDone() && serial == latestFetch_) co_await NextFrame();
        // The wait also ends when a newer fetch starts. The job may then still be writing, so its
        // result is taken only once it is done.
        if (job.IsDone()) answer = std::move(*read);
    } else {
        answer = Read({.body = Resources::LoadText("remote_config").value_or("")});
    }
    const WebResponse& response = answer.response;

    // Read after the transfer, so a forced outcome still comes with the usual delay.
    const TaskOutcome forced = EnumSetting("remoteConfig.outcome", TaskOutcome::Completed);
    // Checked before the other cases because info_ already describes the newer fetch, and an
    // outdated one must not write to it.
    if (serial != latestFetch_ || forced == TaskOutcome::Cancelled) {
        done(TaskOutcome::Cancelled);
    } else if (forced == TaskOutcome::Faulted) {
        done(Fail(FetchInfo::Reason::Error, "the settings refuse it"));
    } else if (response.status == kTooManyRequests) {
        info_.throttledEndTime = ThrottleEnd(response.retryAfterSeconds);
        done(Fail(FetchInfo::Reason::Throttled, response.error));
    } else {
        done(answer.values ? Accept(std::move(*answer.values)) : Fail(FetchInfo::Reason::Error, response.error));
    }
}

// Overrides are merged in before the values are held, so activation stores them along with the
// rest.
TaskOutcome HttpRemoteConfig::Accept(ConfigValues values) {
    ApplyOverrides(values);
    fetched_ = std::move(values);
    info_.status = FetchInfo::Status::Success;
    info_.fetchTime = Calendar::Now();
    return TaskOutcome::Completed;
}

// Leaves fetched_ and the time of the last success alone, so values from an earlier fetch can
// still be activated.
TaskOutcome HttpRemoteConfig::Fail(FetchInfo::Reason reason, std::string_view why) {
    Log::Warning("Cannot fetch the remote configuration: {}", why);
    info_.status = FetchInfo::Status::Failure;
    info_.failureReason = reason;
    return TaskOutcome::Faulted;
}

void HttpRemoteConfig::Activate() {
    if (!fetched_) return;
    // Replaces the whole set rather than merging: a key that the new document lacks falls back to
    // its default. Emptying fetched_ makes a second call do nothing.
    activated_ = *std::exchange(fetched_, std::nullopt);
    Prefs::SetString(kActivatedKey, WriteDocument(activated_));
}

ConfigValue HttpRemoteConfig::GetValue(std::string_view key) const {
    // Order gives precedence. An activated value wins even when its text is empty.
    for (const ConfigValues* values : {&activated_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace platform
