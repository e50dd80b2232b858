/*
 * Plays an attribution backend by journaling the calls it gets and answering the listener from
 * settings. Init stores the app id, the listener and its owner, and Start uses them, so Init has
 * to come first. Calls that go through Write are dropped between Stop and the next Start, while
 * consent goes straight to the journal and is recorded even then. The conversion data and the
 * store page are left to AnswerLater, each under an owner.
 */
#include "platform/attribution/local_attribution.h"

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "platform/local_service.h"
#include "platform/store_page.h"

namespace platform {
namespace {

void DeliverConversionData(ConversionListener& listener) {
    constexpr std::string_view kDataSetting = "attribution.conversionData";
    // An error outranks data: with both set, the listener hears the failure alone. With neither
    // set it is not called at all. Data is read as text first, with the setting's JSON as the
    // fallback.
    if (const std::string error = Settings::GetString("attribution.conversionError"); !error.empty()) {
        listener.onConversionDataFail(error);
    } else if (const std::string data = Settings::GetString(kDataSetting, Settings::GetJson(kDataSetting));
               !data.empty()) {
        listener.onConversionDataSuccess(data);
    }
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

// There is no backend to show the developer key to, and it must not reach the journal.
void LocalAttribution::Init(const std::string& /*devKey*/, const std::string& appId, Owner owner,
                            ConversionListener& listener) {
    appId_ = appId;
    listenerOwner_ = std::move(owner);
    // Kept as a bare pointer until Start takes it. A second Init sets it again, so the Start after
    // that delivers once more.
    listener_ = &listener;
}

void LocalAttribution::SetConsent(const AttributionConsent& consent) {
    AnalyticsParameters parameters{{"gdpr_applies", Flag(consent.gdprApplies)}};
    // The two answers are left out where the rules do not apply, so a "false" in the journal is an
    // answer that counted.
    if (consent.gdprApplies) {
        parameters.push_back({"data_usage", Flag(consent.dataUsage)});
        parameters.push_back({"ads_personalization", Flag(consent.adsPersonalization)});
    }
    journal_.Write("call", "consent", parameters);
}

void LocalAttribution::Start() {
    // Cleared before the write, or Write would drop the "start" entry of a restart.
    stopped_ = false;
    Write("call", "start", {{"app_id", appId_}});
    // Taking the pointer out makes delivery happen once per Init: a second Start is journaled but
    // finds null here. The lambda holds its own copy, since the member is already empty when it
    // runs.
    if (auto* listener = std::exchange(listener_, nullptr)) {
        AnswerLater("attribution", listenerOwner_, [listener] { DeliverConversionData(*listener); });
    }
}

void LocalAttribution::Stop() {
    // Written while the flag is still down, since Write would otherwise swallow the "stop" entry
    // itself.
    Write("call", "stop", {});
    stopped_ = true;
}

std::string LocalAttribution::DeviceId() {
    return StoredId("local_attribution_id");
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const EventValues& extra) {
    Write("call", "ad_revenue",
          {{"monetization_network", revenue.monetizationNetwork},
           {"mediation_network", std::int64_t{revenue.mediationNetwork}},
           {"currency", revenue.currency},
           {"revenue", revenue.revenue}},
          extra);
}

void LocalAttribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                             const EventValues& values, Owner owner) {
    Write("call", "cross_promotion_click", {{"app_id", appId}, {"campaign", campaign}}, values);
    // Not tied to stopped_: after Stop the click goes unrecorded, yet the page still opens. The id
    // is captured by value because the caller's string may be gone by then.
    AnswerLater("attribution", std::move(owner), [appId] { Device::OpenUrl(StorePageUrl(appId)); });
}

void LocalAttribution::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                    const EventValues& values) {
    Write("call", "cross_promotion_impression", {{"app_id", appId}, {"campaign", campaign}}, values);
}

void LocalAttribution::DebugLog(const std::string& topic, const std::string& text) {
    if (debug_) Log::Info("Attribution {}: {}", topic, text);
}

void LocalAttribution::Write(std::string_view kind, const std::string& name, AnalyticsParameters parameters,
                             const EventValues& values) {
    if (stopped_) return;
    // The values follow the fixed parameters. Names are not compared, so one that occurs in both
    // lists is passed on twice.
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    journal_.Write(kind, name, parameters);
}

}  // namespace platform
