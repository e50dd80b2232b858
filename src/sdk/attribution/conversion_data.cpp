/*
 * Turns the JSON text of the conversion data into two results: ranked parameters for one analytics
 * event, and user properties. `Parse` walks the members once and fills both, and cuts the campaign
 * name into pieces that yield an ad network and a campaign type. Each parameter gets its rank from
 * `GetPrior` when it is made, and the sort and cut at the end depend on it.
 */
#include "sdk/attribution/conversion_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/storage/json.h"

namespace sdk {
namespace {

// The analytics backend's limits.
constexpr std::size_t kMaxValueCharacters = 100;
constexpr std::size_t kMaxParameters = 25;

constexpr std::size_t kFewestCampaignPieces = 3;

/// The keys that become user properties.
constexpr std::string_view updateProperty[] = {"media_source", "campaign_id", "campaign",   "af_adset_id", "af_adset",
                                               "af_ad_id",     "af_ad",       "af_channel", "af_cpi"};

constexpr std::string_view kFirstKeys[] = {"ad_network",   "af_ad",       "af_ad_format",  "af_ad_id",   "af_ad_type",
                                           "af_adset_id",  "af_adset",    "af_cpi",        "af_status",  "af_user_id",
                                           "campaign",     "campaign_id", "campaign_type", "click_time", "install_time",
                                           "media_source", "dma"};
constexpr std::string_view kSecondPrefixes[] = {
    "af_sub", "iscache", "af_r", "is_universal_link", "af_click_lookback", "is_incentivized"};
constexpr std::string_view kThirdKeys[] = {"clickid", "match_type", "is_branded_link", "http_referrer "};

template <class Keys>
bool IsAmong(std::string_view key, const Keys& keys) {
    return std::ranges::find(keys, key) != std::end(keys);
}

// Counts code points, not bytes: continuation bytes (10xxxxxx) are skipped, so the two bytes c3 a9
// count as one character.
std::size_t CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

/// A campaign is named network_..._type_number, with "_", "-" or " - " between the pieces.
std::vector<std::string> SplitCampaign(std::string_view campaign) {
    // " - " must go first, or its spaces would stay in the pieces. "net - us-video_7" gives net,
    // us, video and 7.
    return Split(ReplaceAll(ReplaceAll(campaign, " - ", "_"), "-", "_"), '_');
}

}  // namespace

ConversionData::Parameter::Parameter(const std::string& name, const std::string& value)
    : Param{name, value}, order(GetPrior(name)), log(name + "=" + value) {}

// A lower number is kept longer: "campaign" gets 0, "af_sub1" gets 1 by its prefix, "clickid" gets
// 2 and an unlisted "agency" gets 3.
int ConversionData::GetPrior(std::string_view key) {
    if (IsAmong(key, kFirstKeys)) return 0;
    const auto startsKey = [key](std::string_view prefix) { return key.starts_with(prefix); };
    if (std::ranges::any_of(kSecondPrefixes, startsKey)) return 1;
    return IsAmong(key, kThirdKeys) ? 2 : 3;
}

std::optional<ConversionData> ConversionData::Parse(std::string_view text) {
    if (text.size() > kMaxLength) return std::nullopt;
    const Json object = ParseJson(text);
    if (!object.is_object()) return std::nullopt;

    ConversionData data;
    std::optional<std::string> campaignType;
    for (const auto& [key, member] : object.items()) {
        const std::string value = PlainText(member);
        if (IsAmong(key, updateProperty)) data.userProperties.Set(key, value);
        // A null member can still set a user property above, but it gives no parameter.
        if (member.is_null()) continue;
        // A longer value is left out, not shortened. Its user property and the campaign pieces
        // below still use it in full.
        if (CountCharacters(value) <= kMaxValueCharacters) data.parameters.emplace_back(key, value);
        if (key != "campaign") continue;
        if (const auto pieces = SplitCampaign(value); pieces.size() >= kFewestCampaignPieces) {
            // The type is the last piece but one: video in net_us_video_7.
            campaignType = pieces[pieces.size() - 2];
            data.parameters.emplace_back("ad_network", pieces.front());
            data.parameters.emplace_back("campaign_type", *campaignType);
        }
    }
    // A null "campaign_id" counts as present here, so "af_c_id" steps in only when the key itself
    // is missing.
    if (!object.contains("campaign_id") && object.contains("af_c_id")) {
        data.userProperties.Set("af_c_id", PlainText(object["af_c_id"]));
    }
    if (campaignType) data.userProperties.Set("campaign_type", *campaignType);

    // Stable, so parameters of equal rank stay in the order they were added. The cut has to follow
    // the sort: of 30 parameters, the five at the end go.
    std::ranges::stable_sort(data.parameters, {}, &Parameter::order);
    if (data.parameters.size() > kMaxParameters) {
        data.parameters.erase(data.parameters.begin() + kMaxParameters, data.parameters.end());
    }
    return data;
}

}  // namespace sdk
