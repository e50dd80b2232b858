/*
 * Holds the part of the request cycle that ad formats share: the checks before a request, the
 * retry after a failure, and the analytics events. A format supplies IeRequest and DropAd, and
 * each failure passes through OnLoadFailed to ScheduleRetry, which starts IeRequest again. Texts,
 * ad types and the retry cap come from `traits_`.
 */
#include "sdk/ads/network/ad_unit.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/ads/main_thread_executor.h"
#include "sdk/ads/network/ads_instance_admob.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/kernel/kernel.h"

namespace sdk {
namespace {

/// The first retries wait 2 to this power, in seconds.
constexpr int kFirstRetryPower = 3;

}  // namespace

// The routine runs on the network component, as the unit is not a component itself.
void AdUnit::RequestAfter(double seconds) {
    network_.StartRoutine(IeRequest(seconds));
}

std::string AdUnit::Id() const {
    return network_.AdUnitId(traits_.format);
}

// Both refusals count as failed attempts, so waiting for consent also lengthens the retry delay.
// Only the missing connection changes `state_` here.
bool AdUnit::CheckMayRequest() {
    if (!Kernel::IsInternetConnection()) {
        state_ = AdsState::Failed;
        Trace(traits_.offlineLine, LogType::Service);
    } else if (!network_.ConsentReady()) {
        Trace("AdsInstanceAdmob: Consent is not set", LogType::Service);
    } else {
        return true;
    }
    OnLoadFailed(std::nullopt);
    return false;
}

void AdUnit::LogRequestLine() const {
    Trace(fmt::format(fmt::runtime(traits_.requestLine), IdTail()));
}

void AdUnit::LogReloadLine(int retryDelay) const {
    Trace(fmt::format(fmt::runtime(traits_.reloadLine), retryDelay));
}

int AdUnit::ScheduleRetry() {
    retryAttempt_ = std::min(retryAttempt_ + 1, traits_.retryCap);
    // With a cap of 6, attempts 1 to 3 wait 8 seconds, the fourth 16, the fifth 32, and all later
    // ones 64. A cap below 3 still gives 8.
    const int delay = 1 << std::max(retryAttempt_, kFirstRetryPower);
    DropAd();
    RequestAfter(delay);
    return delay;
}

void AdUnit::OnLoadFailed(const Error& error) {
    // The argument schedules the retry, so the ad is already dropped when the line is written.
    // Without an error no event is sent, because no request was made.
    LogLoadFailure(error, ScheduleRetry());
    if (error) Send(admob_ad_load_fail, {{"error_code", error->code}});
}

void AdUnit::LogLoadFailure(const Error& error, int retryDelay) const {
    Trace(fmt::format("{} ({})  event received with message: {}", traits_.loadFailedHandler, IdTail(),
                      error ? error->message : "adError=null"));
    LogReloadLine(retryDelay);
}

platform::AdEvents AdUnit::RevenueEvents() {
    return {.clicked = platform::OnMainThread(adScope_, [this] { network_.HandleAdClick(traits_.clickType); }),
            .paid = platform::OnMainThread(adScope_, std::bind_front(&AdUnit::OnPaid, this))};
}

// The amount is reported in micros, without conversion to whole currency units. Adapter and
// response id come from `response_`, which must still describe the ad that was paid for.
void AdUnit::OnPaid(const platform::AdValue& value) {
    network_.HandleAdPaidEvent(value, traits_.type, response_.adapter, AdsPlatform::googleadmob);
    Send(admob_ad_open_success, {Source(), {"ad_value", RoundToInt(static_cast<double>(value.micros))}, ResponseId()});
}

// Sends both the step's name and its number: a failed load goes out as "admob_ad_load_fail" with
// 5. Renaming or reordering the enum's members therefore changes what analytics receives.
void AdUnit::Send(AdTypeLogStep step, LogParameters parameters) const {
    auto* analytics = Kernel::Resolve<FireBaseController>();
    if (!analytics) return;
    analytics->LogEvent(EnumName(step),
                        analytics->GetAdmobParameter(static_cast<int>(step), std::move(parameters), traits_.type));
}

void AdUnit::Trace(std::string_view line, LogType channel) const {
    if (network_.logFail) UIDebugLog::Log(line, false, channel);
}

}  // namespace sdk
