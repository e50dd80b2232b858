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

/// The steps of the ad funnel. A member's name is that of its event.
NAMED_ENUM(AdTypeLogStep, admob_ad_request = 3, admob_ad_load_success, admob_ad_load_fail, admob_ad_open_success = 10,
           admob_ad_open_fail, admob_ad_close, admob_reward_earn);

/// What tells one format from the others of its family.
struct AdUnitTraits {
    platform::AdFormat format;
    AdTypeLog type;
    AdTypeLog clickType;
    /// The wait before a retry doubles up to 2 to this power, in seconds.
    int retryCap;
    std::string_view emptyIdLine;
    std::string_view offlineLine;
    /// {} stands for the end of the ad-unit id.
    std::string_view requestLine;
    std::string_view loadFailedHandler;
    /// {0} stands for the wait.
    std::string_view reloadLine;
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
    using enum AdTypeLogStep;

    /// The wait before the next ad is requested, once one has been seen.
    static constexpr double kNextAdDelay = 0.5;

    AdUnit(AdsInstanceAdmob& network, const AdUnitTraits& traits) : network_(network), traits_(traits) {}

    virtual Routine IeRequest(double seconds) = 0;
    /// Destroys the current ad, if any. What it still reports is ignored.
    virtual void DropAd() = 0;
    /// `error` is none when the request never reached the ads service.
    virtual void OnLoadFailed(const Error& error);
    virtual void LogLoadFailure(const Error& error, int retryDelay) const;

    [[nodiscard]] std::string Id() const;
    [[nodiscard]] std::string IdTail() const { return AdsInstance::GetLast(Id()); }
    /// False, with the reason logged and a retry scheduled, without a connection or before consent is settled.
    bool CheckMayRequest();
    void LogRequestLine() const;
    void LogReloadLine(int retryDelay) const;
    /// Counts a failure, drops the ad and asks again later. Returns the wait in seconds.
    int ScheduleRetry();

    /// Makes the paid and the click handler, for the ad that `adScope_` stands for.
    [[nodiscard]] platform::AdEvents RevenueEvents();
    void Send(AdTypeLogStep step, LogParameters parameters) const;
    void SendLoadSuccess() const { Send(admob_ad_load_success, {Source(), ResponseId()}); }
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
    void OnPaid(const platform::AdValue& value);
};

}  // namespace sdk
