#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/static.h"
#include "platform/attribution/attribution_client.h"
#include "sdk/analytics/base_vorel_analytic_log.h"

namespace sdk {

/// The list of records that wait for the analytics client, the short names of ad networks, and cross-promotion.
class VorelTrackingHelper {
public:
    /// Sends the waiting records in order. False, with nothing changed, while the client is not ready.
    static bool TryToPostQueues();

    /// From an adapter's class name; the platform's own network when that names none.
    [[nodiscard]] static std::string GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform);
    [[nodiscard]] static std::optional<std::string> FindNetworkName(std::string_view splitLower);

    /// Reports the click and opens the store, unless `component` has ended by then.
    static void CrossAppPromotionClick(const std::string& appId, const std::string& campaign,
                                       const platform::EventValues& parameters, Owner component);
    static void CrossAppPromotionImpression(const std::string& promotedAppID, const std::string& campaign,
                                            const platform::EventValues& parameters);

    static inline Static<std::vector<std::unique_ptr<BaseVorelAnalyticLog>>> NotReadyQueues;
};

}  // namespace sdk
