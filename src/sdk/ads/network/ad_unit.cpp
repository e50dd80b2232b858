#include "sdk/ads/network/ad_unit.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/ads/main_thread_executor.h"
#include "sdk/ads/network/ads_instance_admob.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/ad_records.h"
#include "sdk/analytics/vorel_analytic_tracker.h"
#include "sdk/kernel/kernel.h"

namespace sdk {
namespace {

/// The first retries wait 2 to this power, in seconds.
constexpr int kFirstRetryPower = 3;
constexpr double kMicrosPerUnit = 1e6;
constexpr const char* kBannerPlacement = "banner";

/// `otherwise` is for the medium rectangle and the collapsible banner.
std::string PlacementOf(AdTypeLog type, const char* otherwise) {
    switch (type) {
        case AdTypeLog::banner:
            return kBannerPlacement;
        case AdTypeLog::interstitial:
        case AdTypeLog::app_open:
            return *VorelAnalyticTracker::InterstitialLogName;
        case AdTypeLog::rewarded_video:
            return *VorelAnalyticTracker::RewardedLogPlacement;
        default:
            return otherwise;
    }
}

std::string InstallationId() {
    const auto* analytics = Kernel::Resolve<FireBaseController>();
    return analytics ? analytics->FirebaseInstanceId() : std::string();
}

}  // namespace

void AdUnit::RequestAfter(double seconds) {
    network_.StartRoutine(IeRequest(seconds));
}

std::string AdUnit::Id() const {
    return network_.AdUnitId(traits_.format);
}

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

int AdUnit::ScheduleRetry() {
    retryAttempt_ = std::min(retryAttempt_ + 1, traits_.retryCap);
    const int delay = 1 << std::max(retryAttempt_, kFirstRetryPower);
    DropAd();
    RequestAfter(delay);
    return delay;
}

void AdUnit::OnLoadFailed(const Error& error) {
    LogLoadFailure(error, ScheduleRetry());
    if (error) Send(Step::LoadFail, {{"error_code", error->code}});
}

void AdUnit::LogLoadFailure(const Error& error, int retryDelay) const {
    Trace(fmt::format("{} ({})  event received with message: {}", traits_.loadFailedHandler, IdTail(),
                      error ? error->message : "adError=null"));
    Trace(fmt::format("Reload {} in {} seconds", traits_.name, retryDelay));
}

platform::AdEvents AdUnit::RevenueEvents() {
    return {.clicked = platform::OnMainThread(adScope_, [this] { HandleClick(); }),
            .paid = platform::OnMainThread(adScope_, std::bind_front(&AdUnit::HandleAdPaidEvent, this))};
}

void AdUnit::HandleAdPaidEvent(const platform::AdValue& value) {
    const double revenue = static_cast<double>(value.micros) / kMicrosPerUnit;
    Trace(EnumName(traits_.type) + " HandleAdPaidEvent event received ");
    VorelAnalyticTracker::LogRevenue(AdsPlatform::googleadmob, response_.adapter, revenue, EnumName(value.precision),
                                     traits_.type, InstallationId(), PlacementOf(traits_.type, ""), value.currencyCode);
    ReportDuration(revenue);
    network_.RaisePaidAd();
    Send(Step::OpenSuccess, {Source(), {"ad_value", RoundToInt(static_cast<double>(value.micros))}, ResponseId()});
}

void AdUnit::HandleClick() {
    VorelPaidAdClick record;
    record.ad_format = traits_.clickType;
    record.ad_placement = PlacementOf(traits_.type, kBannerPlacement);
    record.fb_instance_id = InstallationId();
    record.Post();
    MeterClick();
}

void AdUnit::Send(Step step, LogParameters parameters) const {
    static constexpr std::pair<Step, const char*> kEvents[] = {
        {Step::Request, "admob_ad_request"},     {Step::LoadSuccess, "admob_ad_load_success"},
        {Step::LoadFail, "admob_ad_load_fail"},  {Step::OpenSuccess, "admob_ad_open_success"},
        {Step::OpenFail, "admob_ad_open_fail"},  {Step::Close, "admob_ad_close"},
        {Step::RewardEarn, "admob_reward_earn"},
    };
    auto* analytics = Kernel::Resolve<FireBaseController>();
    if (!analytics) return;
    const auto* event =
        std::find_if(std::begin(kEvents), std::end(kEvents), [step](const auto& entry) { return entry.first == step; });
    analytics->LogEvent(event->second,
                        analytics->GetAdmobParameter(static_cast<int>(step), std::move(parameters), traits_.type));
}

void AdUnit::Trace(std::string_view line, LogType channel) const {
    if (network_.logFail) UIDebugLog::Log(line, false, channel);
}

}  // namespace sdk
