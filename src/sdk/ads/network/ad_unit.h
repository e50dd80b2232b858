#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/routine.h"
#include "platform/ads/mobile_ads.h"
#include "sdk/ads/ads_instance.h"
#include "sdk/analytics/log_parameter.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {

class AdsInstanceAdmob;

/// What tells one format from the others of its family.
struct AdUnitTraits {
    platform::AdFormat format;
    /// In the log's lines: "Request<name>", "Reload <name>".
    std::string_view name;
    AdTypeLog type;
    AdTypeLog clickType;
    /// The wait before a retry doubles up to 2 to this power, in seconds.
    int retryCap;
    std::string_view emptyIdLine;
    std::string_view offlineLine;
    /// {} stands for the end of the ad-unit id.
    std::string_view requestLine;
    std::string_view loadFailedHandler;
};

/// One format of the working network, with its endless cycle of requests and what it reports on the way.
class AdUnit {
public:
    virtual ~AdUnit() = default;

    /// Several such requests may be pending; each has its turn.
    void RequestAfter(double seconds);
    [[nodiscard]] AdsState State() const { return state_; }

protected:
    using Error = std::optional<platform::AdError>;

    /// The steps of the ad funnel, each with an event of its own.
    enum class Step { Request = 3, LoadSuccess, LoadFail, OpenSuccess = 10, OpenFail, Close, RewardEarn };

    /// The wait before the next ad is requested, once one has been seen.
    static constexpr double kNextAdDelay = 0.5;

    AdUnit(AdsInstanceAdmob& network, const AdUnitTraits& traits) : network_(network), traits_(traits) {}

    virtual Routine IeRequest(double seconds) = 0;
    /// Destroys the current ad, if any. What it still reports is ignored.
    virtual void DropAd() = 0;
    /// `error` is none when the request never reached the ads service.
    virtual void OnLoadFailed(const Error& error);
    virtual void LogLoadFailure(const Error& error, int retryDelay) const;
    /// The meter and the duration record are for full-screen ads.
    virtual void MeterClick() {}
    virtual void ReportDuration(double /*revenue*/) {}

    [[nodiscard]] std::string Id() const;
    [[nodiscard]] std::string IdTail() const { return AdsInstance::GetLast(Id()); }
    /// False, with the reason logged and a retry scheduled, without a connection or before consent is settled.
    bool CheckMayRequest();
    void LogRequestLine() const;
    /// Counts a failure, drops the ad and asks again later. Returns the wait in seconds.
    int ScheduleRetry();

    /// Makes the paid and the click handler, for the ad that `adScope_` stands for.
    [[nodiscard]] platform::AdEvents RevenueEvents();
    void Send(Step step, LogParameters parameters) const;
    [[nodiscard]] LogParameter Source() const { return {"ad_source", response_.adapter}; }
    [[nodiscard]] LogParameter ResponseId() const { return {"ad_response_id", response_.responseId}; }
    /// A line that is written only with the network's `logFail`.
    void Trace(std::string_view line, LogType channel = LogType::Ads) const;

    AdsInstanceAdmob& network_;
    const AdUnitTraits& traits_;
    AdsState state_ = AdsState::NotStart;
    int retryAttempt_ = 0;
    /// Of the ad loaded last.
    platform::ResponseInfo response_;
    /// Owns the callbacks of the current ad or load.
    Scope adScope_;

private:
    void HandleAdPaidEvent(const platform::AdValue& value);
    void HandleClick();
};

}  // namespace sdk
