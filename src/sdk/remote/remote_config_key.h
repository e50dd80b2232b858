/*
 * Names the remote keys as an enumeration whose members double as the text that identifies them.
 * `EnumName` turns a member into that text, which then serves to ask the client for the value, to
 * find the default entry and, behind a prefix, to read the cache. Code that uses a member instead
 * of a string has its spelling checked by the compiler; names outside this list go through the
 * overloads that take a string.
 */
#pragma once

/// The SDK's remote keys. A key's text is its member's name.

#include "engine/core/enum_names.h"

namespace sdk {

// Renaming a member changes the key itself: the client is asked for the new text, and a value
// cached under the old one is no longer found. `replace_level`, for instance, is asked for as
// "replace_level" and cached under "remote_value_replace_level". Spelling and case must therefore
// match the remote side, even where names look uneven. A member carries no type; that comes from
// its default entry and the getter used. Nor does a `by_level_condition_` prefix make a key a
// table: only keys passed to `ResolveDataByLevel` get one. A new member also needs a default
// entry, or reads by member skip its cache.
NAMED_ENUM(RemoteConfigKey, start_level_show_interstitial, interstitial_time_gap, display_list_view_ads,
           level_show_cross_app, app_sku_ignore_list, cross_app_data, replace_level, show_banner_enable,
           seconds_to_dispose_ads, use_open_ads_as_interstitial, mediation_platform, load_native_ads,
           force_disable_test_ads, start_level_show_banner, start_level_have_event, difficulty,
           level_da_difficulty_separate, enable_da_difficulty_separate, start_level_show_offer, admob_inter_ad_id,
           admob_banner_ad_id, admob_native_banner_ad_id, admob_rewarded_ad_id, admob_open_ad_id, load_mrec_ads,
           load_collapsible_ads, max_inter_ad_id, max_banner_ad_id, max_native_banner_ad_id, max_rewarded_ad_id,
           max_open_ad_id, ironSource_inter_ad_id, ironSource_banner_id, ironSource_rewarded_ad_id,
           ironSource_open_ad_id, max_mrec_banner_ad_id, min_seconds_out_focus, admob_collapsible_ad_id,
           admob_native_ad_id, no_banner, show_app_open_ads, level_start_show_on_focus_ads, ads_on_focus_time_gap,
           by_level_condition_ads_on_focus_time_gap, by_level_condition_inter_common_time_gap,
           by_level_condition_inter_rw_time_gap, by_level_condition_ads_ingame_time_gap, policy_url, more_game_url,
           fan_page_url, notifications, notify_day_title, notify_day_content, notify_week_title, notify_week_content,
           game_play_level_log, game_play_level_pass_to_rate, undo_default, remote_enable, internet_connection,
           internet_connection_level, gdpr_reset, gdpr_ignore, gdpr_force, start_gdpr_date, enabled_pam,
           by_level_condition_interstitial_time_gap, by_level_condition_admob_banner_id,
           by_level_condition_admob_interstitial_id, by_level_condition_admob_rewarded_id,
           by_level_condition_admob_open_id, by_level_condition_admob_native_id,
           by_level_condition_admob_collapsible_id, by_level_condition_admob_nativeads_id,
           by_level_condition_max_banner_id, by_level_condition_max_interstitial_id, by_level_condition_max_rewarded_id,
           by_level_condition_max_open_id, by_level_condition_max_native_id, by_level_condition_iron_source_banner_id,
           by_level_condition_iron_source_interstitial_id, by_level_condition_iron_source_rewarded_id,
           by_level_condition_iron_source_open_id, by_level_condition_iron_source_native_id,
           by_level_condition_max_merec_id, pam_admob_banner_id, pam_admob_interstitial_id, pam_admob_rewarded_id,
           pam_admob_open_id, pam_admob_native_id, pam_admob_collapsible_id, pam_admob_nativeads_id, pam_max_banner_id,
           pam_max_interstitial_id, pam_max_rewarded_id, pam_max_open_id, pam_max_native_id, pam_max_mrec_id,
           pam_iron_source_banner_id, pam_iron_source_interstitial_id, pam_iron_source_rewarded_id,
           pam_iron_source_open_id, pam_iron_source_native_id, default_skin, start_level_consume_energy,
           turn_off_focus_ads, enable_energy, start_level_x2, ignore_inter_by_log_name, auto_check_internet,
           check_internet_time_gap, by_level_times_lose_show_interstitial, level_show_pop_up_ratings,
           level_show_pop_up_win_streak, level_start_feature_win_streak, level_show_pop_up_boat_race,
           level_start_feature_boat_race, level_show_pop_up_fortune_wheel, level_start_feature_fortune_wheel,
           level_show_pop_up_daily_rewards, level_start_feature_daily_rewards, level_show_pop_up_endless_treasure,
           max_app_open_pop_up, remote_level_data, remote_level_data_internal_testing, log_ads_state,
           start_level_show_app_open_ads, force_update, campaign_segment, payer_segment);

}  // namespace sdk
