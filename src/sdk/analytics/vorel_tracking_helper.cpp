/*
 * Posts the records that waited for the analytics client, shortens ad adapter names to network
 * names, and passes cross-promotion calls to the attribution client. These three jobs share no
 * state with one another.
 */
#include "sdk/analytics/vorel_tracking_helper.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/services.h"
#include "sdk/analytics/vorel_analytic_tracker.h"

namespace sdk {
namespace {

// Keys must be lower case, because the search is case-sensitive and GetNetworkName() lowers the
// text first.
struct Network {
    std::string_view key;
    std::string_view name;
};

// The first key found in an adapter's name wins, so "google" comes after the longer keys that it would hide.
constexpr Network kNetworks[] = {
    {"googleadmanager", "googleadmanager"},
    {"admob", "admob"},
    {"applovin", "applovinmax"},
    {"max", "applovinmax"},
    {"fyber", "fyber"},
    {"appodeal", "appodeal"},
    {"inmobi", "inmobi"},
    {"vungle", "vungle"},
    {"admost", "admost"},
    {"topon", "topon"},
    {"tradplus", "tradplus"},
    {"chartboost", "chartboost"},
    {"facebook", "facebook"},
    {"meta", "facebook"},
    {"mintegral", "mintegral"},
    {"mtg", "mintegral"},
    {"ironsource", "ironsource"},
    {"unity", "unity"},
    {"pangle", "pangle"},
    {"bytedance", "bytedance"},
    {"bidmachine", "bidmachine"},
    {"liftoff", "liftoff"},
    {"mytarget", "mytarget"},
    {"smaato", "smaato"},
    {"tapjoy", "tapjoy"},
    {"verve", "verve"},
    {"yahoo", "yahoo"},
    {"yandex", "yandex"},
    {"google", "admob"},
};

}  // namespace

bool VorelTrackingHelper::TryToPostQueues() {
    if (!VorelAnalyticTracker::FirebaseReady()) return false;
    // The list is emptied before the first Post(). A record that is queued during the loop lands
    // in the new list and does not disturb the one being walked, and no record is posted twice.
    for (const auto& record : std::exchange(*NotReadyQueues, {})) record->Post(record->PostAf());
    return true;
}

std::string VorelTrackingHelper::GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform) {
    // The fallback for googleadmob is "admob", the same name that the table gives, so one network
    // is not reported under two names.
    const std::string ownNetwork = platform == AdsPlatform::googleadmob ? "admob" : EnumName(platform);
    // Searches only the part after the last dot, so a package name cannot decide the network.
    // "com.google.ads.FooAdapter" becomes "fooadapter", which holds no key, and gives the
    // platform's own network instead of the "google" entry.
    return FindNetworkName(ToLower(Split(fullNetworkName, '.').back())).value_or(ownNetwork);
}

std::optional<std::string> VorelTrackingHelper::FindNetworkName(std::string_view splitLower) {
    for (const auto& [key, name] : kNetworks) {
        // A key may stand anywhere in the text: "mtgrewardedadapter" holds "mtg" and gives
        // "mintegral". The result is a string of its own, so it does not depend on the caller's
        // text.
        if (splitLower.find(key) != std::string_view::npos) return std::string(name);
    }
    return std::nullopt;
}

void VorelTrackingHelper::CrossAppPromotionClick(const std::string& appId, const std::string& campaign,
                                                 const platform::EventValues& parameters, Owner component) {
    // `component` is moved away here and must not be used below.
    platform::Attribution().AttributeAndOpenStore(appId, campaign, parameters, std::move(component));
    Log::Info("CrossAppPromotionClick {} {}", appId, campaign);
}

void VorelTrackingHelper::CrossAppPromotionImpression(const std::string& promotedAppID, const std::string& campaign,
                                                      const platform::EventValues& parameters) {
    platform::Attribution().RecordCrossPromoteImpression(promotedAppID, campaign, parameters);
}

}  // namespace sdk
