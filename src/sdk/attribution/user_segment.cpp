/*
 * Holds the player's two segments in memory. The pay tier is read from the remote configuration at
 * start, while the campaign segment is matched against a table of texts, saved by name and read
 * back at the next start.
 */
#include "sdk/attribution/user_segment.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"
#include "sdk/prefs/player_prefs.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

Static<PlayerPrefString> campaignType{[] { return PlayerPrefString("VOREL_CAMPAIGN_TYPE"); }};
Static<PlayerPrefString> userSegmentSave{[] { return PlayerPrefString("VOREL_USER_SEGMENT"); }};

// The table bundled with the app serves whenever the remote value is empty.
Json SegmentTable() {
    const std::string remote = RemoteConfigHelper::GetValueString(RemoteConfigKey::campaign_segment);
    return ParseJson(remote.empty() ? Resources::LoadText("campaign_segment").value_or("") : remote);
}

}  // namespace

// A name that is not in the enum, such as an empty one, leaves the current segment as it is.
void UserSegment::InitOnStart() {
    const std::string tier = RemoteConfigHelper::GetValueString(RemoteConfigKey::payer_segment);
    *userPaySegment = ParseEnum<UserPaySegment>(tier).value_or(*userPaySegment);
    const std::string stored = userSegmentSave->Value();
    *userCampaignSegment = ParseEnum<UserCampaignSegment>(stored).value_or(*userCampaignSegment);
}

void UserSegment::SetUserSegment(const std::string& campaign_type, const std::string& campaignFull) {
    // Saved before the table is read, so the type is kept even when the table is unusable or
    // nothing matches.
    campaignType->SetValue(campaign_type);
    const Json table = SegmentTable();
    if (!table.is_object()) {
        Log::Error("The table campaign_segment is not a JSON object");
        return;
    }
    // Ignores case: the text "Purchase" occurs in "US_purchase_7". Entries that are not strings
    // never match.
    const auto occurs = [campaign = ToLower(campaignFull)](const Json& text) {
        return text.is_string() && campaign.find(ToLower(text.get<std::string>())) != std::string::npos;
    };
    // Names outside the enum are skipped. Without a match, both the segment in memory and the
    // saved one stay.
    for (const auto& [name, texts] : table.items()) {
        const auto segment = ParseEnum<UserCampaignSegment>(name);
        if (segment && std::any_of(texts.begin(), texts.end(), occurs)) {
            SetUserCampaignSegment(*segment);
            return;
        }
    }
}

void UserSegment::SetUserCampaignSegment(UserCampaignSegment segment) {
    *userCampaignSegment = segment;
    // Saved by name, which `InitOnStart` parses back.
    userSegmentSave->SetValue(EnumName(segment));
}

}  // namespace sdk
