#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/static.h"
#include "sdk/prelude.h"

namespace sdk {

/// What the campaign that brought the player was aimed at.
NAMED_ENUM(UserCampaignSegment, organic, installs, ad_revenue, purchases);
NAMED_ENUM(UserPaySegment, non_payer, low, medium, high);

/// Sorts the player by the campaign of the install, and by spending.
class UserSegment {
public:
    /// Takes the tier from the remote configuration, and the campaign segment from the store.
    static void InitOnStart();
    /// Chooses the first segment of the remote table "campaign_segment" with a text that occurs in `campaignFull`.
    static void SetUserSegment(const std::string& campaign_type, const std::string& campaignFull);
    static void SetUserCampaignSegment(UserCampaignSegment segment);
    static void SetUserPaySegment(UserPaySegment tier) { *userPaySegment = tier; }

    static inline Static<UserCampaignSegment> userCampaignSegment;
    static inline Static<UserPaySegment> userPaySegment;
};

}  // namespace sdk
