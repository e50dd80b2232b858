#pragma once

/// What the SDK needs of an attribution backend, which tells where an install came from and what it then earned.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "platform/prelude.h"

namespace platform {

/// Names and texts, in the order they were added.
using EventValues = std::vector<std::pair<std::string, std::string>>;

/// The backend holds each name once, so the first value of a name stands.
void AddIfAbsent(EventValues& values, std::string name, std::string value);

struct AttributionConsent {
    /// Whether the European data-protection rules apply. The two answers count only where they do.
    bool gdprApplies = false;
    bool dataUsage = false;
    bool adsPersonalization = false;
};

struct AdRevenue {
    std::string monetizationNetwork;
    int mediationNetwork = 0;
    std::string currency;
    double revenue = 0;
};

/// Called on the main thread.
class ConversionListener {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~ConversionListener() = default;
};

class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetDebug(bool debug) = 0;
    /// `listener` is used while `owner` lasts.
    virtual void Init(const std::string& devKey, const std::string& appId, Owner owner,
                      ConversionListener& listener) = 0;
    virtual void SetConsent(const AttributionConsent& consent) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual std::string DeviceId() = 0;

    virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const EventValues& extra) = 0;
    /// The store opens once the click is attributed, if `owner` lasts until then.
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const EventValues& values,
                                       Owner owner) = 0;
    virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                              const EventValues& values) = 0;
    /// Shown only in debug mode.
    virtual void DebugLog(const std::string& topic, const std::string& text) = 0;
    /// Waits until everything sent so far has been delivered.
    virtual void Flush() = 0;
};

}  // namespace platform
