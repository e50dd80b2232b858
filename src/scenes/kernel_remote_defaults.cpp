// docs/remote-config.md tells operators what each of these keys does.

#include "game/tracking/remote_values.h"
#include "scenes/kernel_scene.h"
#include "sdk/remote/remote_config_controller.h"

namespace scenes {
namespace {

using enum sdk::RemoteConfigKey;

// Durations in this table are in seconds: two minutes are passed as 120.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

/// Texts that do nothing until an operator sets them.
constexpr sdk::RemoteConfigKey kEmptyTexts[] = {
    payer_segment,        ignore_inter_by_log_name, admob_banner_ad_id,        admob_inter_ad_id,
    admob_rewarded_ad_id, admob_open_ad_id,         admob_native_banner_ad_id, admob_collapsible_ad_id,
    admob_native_ad_id,   pam_admob_banner_id,      pam_admob_interstitial_id, pam_admob_rewarded_id,
    pam_admob_open_id,    pam_admob_native_id,      pam_admob_collapsible_id,  pam_admob_nativeads_id};

/// Such an entry is never cached, so what an operator withdraws is gone with the next fetch.
sdk::RemoteConfigDefaultByKey JsonDefault(sdk::RemoteConfigKey key, std::string resource) {
    // The value stays empty because the default is in the text asset that `resource` names. The
    // type has to be set by hand, as an empty string alone would make this a plain text, which is
    // cached.
    sdk::RemoteConfigDefaultByKey entry(key, "");
    entry.dataType = sdk::DataType::Json;
    entry.jsonTextAsset = std::move(resource);
    return entry;
}

// The defaults that are kept apart from the game's own tuning in SetRemoteDefaults: consent, ad
// formats, ad ids and the sources of remote data.
sdk::DefaultRemoteDatabase SharedDefaults() {
    sdk::DefaultRemoteDatabase shared;
    // Switches are written as bools, counts as whole numbers and names as texts, so give a new key
    // a literal of its own type.
    shared.defaultConfigs = {
        {check_internet_time_gap, 30},
        {log_ads_state, false},
        JsonDefault(force_update, "Remote/force_update"),
        // A text, so that it is cached and a player keeps the pack while the server is down.
        {remote_level_data, ""},
        JsonDefault(campaign_segment, "campaign_segment"),

        {gdpr_reset, false},
        {gdpr_ignore, false},
        {gdpr_force, false},
        {start_gdpr_date, 0},

        {mediation_platform, "admob"},
        {enabled_pam, false},
        {force_disable_test_ads, false},
        {use_open_ads_as_interstitial, false},
        {no_banner, false},
        {load_native_ads, true},
        {load_mrec_ads, true},
        {load_collapsible_ads, false},
    };
    // These keys hold lists of numbers by level. They are registered by name alone and have no
    // entry among the defaults above.
    shared.listIntCollectionKeys = {by_level_condition_interstitial_time_gap, by_level_condition_inter_common_time_gap,
                                    by_level_condition_inter_rw_time_gap, by_level_condition_ads_ingame_time_gap,
                                    by_level_condition_ads_on_focus_time_gap};
    // The same for lists of ad ids, with one key for each ad format.
    shared.listStringCollectionKeys = {by_level_condition_admob_banner_id,   by_level_condition_admob_interstitial_id,
                                       by_level_condition_admob_rewarded_id, by_level_condition_admob_open_id,
                                       by_level_condition_admob_native_id,   by_level_condition_admob_collapsible_id,
                                       by_level_condition_admob_nativeads_id};
    // Must follow the assignment above, which replaces the whole list. The 16 empty texts join the
    // 17 entries there, which makes 33.
    for (const auto key : kEmptyTexts) shared.defaultConfigs.emplace_back(key, "");
    return shared;
}

// Takes the key and the default from the game's own constant, so the number is written in one
// place. It is a template because the constants may differ in type; anything with `key` and
// `defaultValue` fits.
template <class Value>
sdk::RemoteConfigDefaultByString DefaultOf(const Value& value) {
    return {value.key, value.defaultValue};
}

}  // namespace

// Fills three separate lists: the shared database, this game's values by enum key, and those that
// the game declares itself under text keys. Each assignment replaces what the controller held, so
// an entry added before this call would be lost.
void SetRemoteDefaults(sdk::RemoteConfigController& controller) {
    controller.defaultRemoteDatabase = SharedDefaults();
    controller.defaultConfigs = {
        {interstitial_time_gap, 2 * kMinute},
        {start_level_show_interstitial, 5},
        {start_level_show_app_open_ads, 5},
        {seconds_to_dispose_ads, kHour},
        // On a desktop the focus changes all the time.
        {turn_off_focus_ads, true},
        {level_start_show_on_focus_ads, 0},
        {ads_on_focus_time_gap, 5 * kMinute},
        {min_seconds_out_focus, 10},
    };
    // A new remote value of the game has to be added here as well, or the controller gets no
    // default for it.
    controller.defaultConfigs2 = {DefaultOf(game::kTileMoveInterval), DefaultOf(game::kRatingPromptEnabled),
                                  DefaultOf(game::kWinsBeforeRatingPrompt)};
}

}  // namespace scenes
