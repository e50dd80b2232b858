/*
 * Describes ad and consent events as structs whose public fields the caller fills before posting.
 * `EventName` gives the event's name and `GetParameters` turns the fields into its parameters.
 * Records built on VorelLogBasicMode draw on that base's parameters, while the others list only
 * their own. Effects beyond sending sit in overrides of `Post`, which can wrap or stop the send,
 * and of `OnSending`, which acts as part of it.
 */
#pragma once

/// The records of ads and of the consent to them.

#include <cstdint>
#include <optional>

#include "sdk/ads/ad_duration_tracker.h"
#include "sdk/analytics/records/record_bases.h"

namespace sdk {

/// Counts toward the interstitial milestones when it is posted.
struct VorelLogShowInterstitial final : Record<VorelLogShowInterstitial, VorelLogBasicMode> {
    std::string placement, lastPlacement, location, screen;

    std::string EventName() const override { return "show_interstitial"; }
    Parameters GetParameters() const override {
        return With({{"placement", placement}, {"location", location}, {"screen", screen}});
    }
    // Default arguments come from the static type of the call, not from the override that runs.
    // They have to agree with the base's, or the same record would post differently through a base
    // reference.
    void Post(bool logAf = false, int debugLog = 0) override;
};

/// Raises the user property "rwd_count" when it is sent.
struct VorelLogVideoRewarded final : Record<VorelLogVideoRewarded, VorelLogBasicMode> {
    std::string placement, lastPlacement, item_type, item_id, location, screen;

    std::string EventName() const override { return "video_rewarded"; }
    Parameters GetParameters() const override {
        return With({{"placement", placement},
                     WhenSet("item_type", item_type),
                     WhenSet("item_id", item_id),
                     {"location", location},
                     {"screen", screen}});
    }

private:
    // Private because it is a step of sending, not something to call directly: an extra call would
    // raise the stored count without an event.
    void OnSending() override;
};

struct VorelPaidAdClick final : Record<VorelPaidAdClick, VorelLogBasicMode> {
    // Sent by its name even when nobody has set it, so an unset format shows up as that of
    // `undefined`.
    AdTypeLog ad_format = AdTypeLog::undefined;
    std::string ad_placement, fb_instance_id;

    std::string EventName() const override { return "paid_ad_click"; }
    Parameters GetParameters() const override {
        return With(
            {{"ad_format", EnumName(ad_format)}, {"ad_placement", ad_placement}, {"fb_instance_id", fb_instance_id}});
    }
};

struct VorelLogAdDuration final : Record<VorelLogAdDuration> {
    VorelLogAdDuration() = default;
    // The mediation comes first here although its field is declared last. The four texts have the
    // same type, so the compiler does not notice when two are swapped.
    VorelLogAdDuration(std::string mediation, std::string format, std::string adSource, std::string adValue,
                       const AdDurationTracker::AdMetrics& adMetrics)
        : format(std::move(format)),
          adSource(std::move(adSource)),
          adValue(std::move(adValue)),
          adDuration(adMetrics.AdDuration),
          adClickCount(adMetrics.AdClickCount),
          adClick(adMetrics.AdClickTime),
          adBounceback(adMetrics.AdBounceBackTime),
          medationPlatform(std::move(mediation)) {}

    std::string format, adSource, adValue;
    int adDuration = 0, adClickCount = 0;
    // Empty when the metrics hold no such time, which is different from a time of 0.
    std::optional<int> adClick, adBounceback;
    std::string medationPlatform;

    std::string EventName() const override { return "ad_duration"; }
    Parameters GetParameters() const override;
};

/// Posted only while the remote switch "log_ads_state" is on.
struct VorelLogAdsState final : Record<VorelLogAdsState> {
    VorelLogAdsState() = default;
    // Takes the type before the state, the reverse of the fields' order. Both are texts, so a swap
    // compiles and would send each under the other's name.
    VorelLogAdsState(std::string adsType, std::string adsState)
        : adsState(std::move(adsState)), adsType(std::move(adsType)) {}

    std::string adsState, adsType;

    std::string EventName() const override { return "ads_state"; }
    Parameters GetParameters() const override { return {{"ads_state", adsState}, {"ads_type", adsType}}; }
    void Post(bool logAf = false, int debugLog = 0) override;
};

/// A status, and the milliseconds since launch at which it is sent.
struct TimedStatusLog : BaseVorelAnalyticLog {
    std::string status;

    Parameters GetParameters() const override;
};

// Adds an event name to the timed status; status and time come from the base's `GetParameters`.
struct VorelLogATT final : Record<VorelLogATT, TimedStatusLog> {
    std::int64_t timeSinceStart = 0;

    std::string EventName() const override { return "att_status"; }
};

struct VorelLogGDPR final : Record<VorelLogGDPR, TimedStatusLog> {
    std::string EventName() const override { return "gdpr_status"; }
};

// Has no fields of its own and sends just the parameters common to its base.
struct VorelLogCrossPromotion final : Record<VorelLogCrossPromotion, VorelLogBasicMode> {
    std::string EventName() const override { return "cross_pro"; }
    Parameters GetParameters() const override { return BaseLogs(); }
};

/// Makes ad records that carry the kernel's current level and mode.
class VorelLogCreator {
public:
    /// `placement` is a text or a `ParameterValue`.
    [[nodiscard]] static VorelLogShowInterstitial CreateDefaultLogInterstitial(AnalyticsName placement);
    // The level and mode are read during this call, so it belongs close to the moment the ad is
    // shown.
    [[nodiscard]] static VorelLogVideoRewarded CreateDefaultLogRewarded(std::string placement, std::string itemType,
                                                                        std::string itemId,
                                                                        const LogParameters& extra = {});
    [[nodiscard]] static Vorel::LogParameters Convert(const LogParameters& input);
};

}  // namespace sdk
