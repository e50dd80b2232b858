#include "engine/host/settings.h"
#include "engine/storage/prefs.h"
#include "sdk/analytics/integer_serializable_dictionary2.h"
#include "sdk/analytics/records/ad_records.h"
#include "sdk/analytics/records/level_records.h"
#include "sdk/analytics/records/screen_records.h"
#include "sdk/analytics/records/shop_records.h"
#include "sdk/analytics/vorel_log_recursive.h"
#include "sdk/analytics/vorel_tracking_helper.h"
#include "support/ads.h"
#include "support/kernel_test.h"

namespace support {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

const std::string kOnWifi = R"( network_connect_type="wifi")";

#define FILL(field, value) \
    if constexpr (requires { record.field = value; }) record.field = value

/// Gives each field that the record has a value of its own, so that a mix-up shows.
template <class Log>
std::shared_ptr<BaseVorelAnalyticLog> Filled(Log record = Log()) {
    FILL(level, 7);
    FILL(placement, "P");
    FILL(location, "L");
    FILL(screen, "S");
    FILL(screen_name, "SN");
    FILL(screen_class, "SC");
    FILL(firebase_screen, "FS");
    FILL(name, "N");
    FILL(type, "T");
    FILL(status, "ST");
    FILL(item_type, "IT");
    FILL(item_id, "II");
    FILL(spend_item_type, "SIT");
    FILL(spend_item_id, "SII");
    FILL(earn_item_type, "EIT");
    FILL(earn_item_id, "EII");
    FILL(virtual_currency_name, "VN");
    FILL(virtual_currency_type, "VT");
    FILL(valueGameCurrency, 1.5f);
    FILL(value, 3);
    FILL(source, "SO");
    FILL(currency, "C");
    FILL(is_first_buy, true);
    FILL(action, "A");
    FILL(open_by, "O");
    FILL(ui_name, "unsent");
    FILL(character, "CH");
    FILL(score, 90);
    FILL(start_count, 2);
    FILL(millisecond, 250);
    FILL(time_msec, 1250);
    FILL(map_id, "M");
    FILL(ad_format, AdTypeLog::app_open);
    FILL(ad_placement, "AP");
    FILL(fb_instance_id, "F");
    FILL(adSource, "AS");
    FILL(adValue, "0.5");
    FILL(format, "FO");
    FILL(adDuration, 8);
    FILL(adClickCount, 1);
    FILL(adClick, 4);
    FILL(medationPlatform, "MP");
    FILL(lose_cause, "LC");
    FILL(move_count, 11);
    return std::make_shared<Log>(record);
}

class Records : public KernelTest {
protected:
    // A banner would add its own revenue.
    Records() { settings.push_back(kNoAds); }

    static std::string Sent(BaseVorelAnalyticLog& record) {
        record.Post();
        return AnalyticsLines(record.EventName() + " ").back();
    }

    static VorelLogLevelStart LevelStart(int level) {
        VorelLogLevelStart record;
        record.level = level;
        return record;
    }
};

TEST_F(Records, EachHasItsNameAndItsParametersInOrder) {
    SetRemoteValues(R"({"log_ads_state":true})");
    StartKernel();
    VorelLogShowRate rating;
    rating.open_by = VorelLogShowRate::ShowRateOpenBy::automatic;
    rating.action = VorelLogShowRate::ShowRateAction::star_5;
    VorelLogDownloadLevelData download;
    download.phase = "start";

    const std::string level = R"( level="7")";
    const std::string mode = level + R"( mode="classic")";
    const std::string place = R"( location="L" screen="S")";
    const std::vector<std::pair<std::shared_ptr<BaseVorelAnalyticLog>, std::string>> catalogue{
        {Filled<VorelLogShowInterstitial>(), "show_interstitial" + mode + R"( placement="P")" + place},
        {Filled<VorelLogVideoRewarded>(),
         "video_rewarded" + mode + R"( placement="P" item_type="IT" item_id="II")" + place},
        {std::make_shared<VorelLogVideoRewarded>(),
         R"(video_rewarded mode="classic" placement="" location="" screen="")"},
        {Filled<VorelLogScreenView>(),
         "screen_view" + level + R"( screen_name="L:SN:P" placement="P" location="L" screen="SN" screen_class="SC")"},
        {Filled<VorelPaidAdClick>(),
         "paid_ad_click" + mode + R"( ad_format="app_open" ad_placement="AP" fb_instance_id="F")"},
        {Filled<VorelLogAdDuration>(),
         R"(ad_duration ad_source="AS" ad_value="0.5" format="FO" ad_duration=8 ad_click_count=1 ad_click=4)"
         R"( medationPlatform="MP")"},
        {Filled<VorelLogATT>(), R"(att_status status="ST" time_since_start="1500")"},
        {Filled<VorelLogGDPR>(), R"(gdpr_status status="ST" time_since_start="1500")"},
        {Filled(VorelLogAdsState("banner", "Loaded")), R"(ads_state ads_state="Loaded" ads_type="banner")"},
        {Filled(download), R"(download_level_data phase="start" map_id="M")"},
        {Filled<VorelLogLevelStart>(),
         "level_start" + level + R"( phase=1 mode="classic" map_id="M" is_first_play="false" start_count=1)"},
        {Filled(VorelLogLevelEnd(7, 2, 59, false, true, "zen")),
         "level_end" + level +
             R"( phase=2 mode="zen" map_id="M" start_count=1 use_booster_count=0 play_time=59)"
             R"( move_count=11 score=90 success="false" is_first_play="true" lose_cause="LC")"},
        {Filled<VorelLogLevelUp>(), "level_up" + level + R"( character="CH")"},
        {Filled<VorelLogUseBooster>(), "use_booster" + mode + R"( name="N" placement="P")" + place},
        {Filled<VorelLogPostScore>(), "post_score" + mode + R"( score=90 level=7 mode="classic")"},
        {Filled<VorelLogSpentTime>(),
         "app_spent_time" + level + R"( type="T" name="N" placement="P" time_msec="1250")" + place},
        {Filled<VorelAppSpentTime>(), "app_spent_time" + mode + R"( placement="P" millisecond=250)" + place},
        {Filled<VorelCompleteSceneTime>(), "complete_scene_time" + mode + R"( placement="P" millisecond=250)" + place},
        {Filled(VorelLogTutorialBegin("P", 1)), "tutorial_begin" + level + R"( placement="P" step=1)" + place},
        {Filled(VorelLogTutorialComplete("P", 2)), "tutorial_complete" + level + R"( placement="P" step=2)" + place},
        {Filled<VorelLogEarnVirtualCurrency>(),
         "earn_virtual_currency" + mode +
             R"( virtual_currency_name="VN" virtual_currency_type="VT" value=3 source="SO" placement="P")"
             R"( item_type="SIT" item_id="SII" is_first_buy="true")" +
             place + R"( value_game_currency="1.5")"},
        {Filled<VorelLogSpendVirtualCurrency>(),
         "spend_virtual_currency" + mode +
             R"( virtual_currency_name="VN" virtual_currency_type="VT" value=3 placement="P")"
             R"( item_type="EIT" item_id="EII")" +
             place + R"( value_game_currency="1.5")"},
        {Filled<VorelLogCrossPromotion>(), "cross_pro" + mode},
        {Filled<VorelLogClickShop>(), "click_shop" + mode + R"( action="A")"},
        {Filled(rating), "show_rate" + mode + R"( open_by="auto" action="5_star")"},
        {Filled(VorelLogClickIconShortcut("gift")),
         "click_icon_shortcut" + mode + R"( shortcut="gift" placement="P")" + place},
        {Filled<VorelLogShowUi>(), "show_ui" + mode + R"( placement="P" action="A" open_by="O" name="N")" + place},
        {Filled<VorelLogOpenShop>(), "open_shop" + mode + R"( placement="P")" + place},
        {Filled<VorelLogCancelShopItem>(),
         "cancel_shop_item" + level + R"( placement="P" item_id="II" item_type="IT")" + place},
        {Filled<VorelLogViewShopItem>(),
         "view_shop_item" + level + R"( placement="P" item_id="II" item_type="IT")" + place},
        {Filled<VorelLogBuyShopItem>(),
         "buy_shop_item" + mode +
             R"( item_id="II" placement="P" item_type="IT" value="3" currency="C" is_first_buy="true")" + place},
        {Filled<VorelLogStartFeature>(), "level_start_feature" + mode + " level=7 start_count=2"},
        {Filled<VorelLogEndFeature>(), "level_end_feature" + mode + R"( level=7 start_count=2 success="False")"},
        {Filled<VorelLogAppSuspend>(), "app_suspend" + mode + R"( firebase_screen="FS")"},
        {Filled<VorelLogAppResume>(), "app_resume" + mode + R"( firebase_screen="FS")"},
        {Filled<VorelLogLevelSuspend>(), "level_suspend" + mode + R"( firebase_screen="FS")"},
        {Filled<VorelLogLevelResume>(), "level_resume" + mode + R"( firebase_screen="FS")"},
        {std::make_shared<CustomVorelLog>(vorel_log_enum::cmp_impression), "cmp_impression"},
    };
    for (const auto& [record, expected] : catalogue) EXPECT_EQ(Sent(*record), expected + kOnWifi);
}

TEST_F(Records, ExtraParametersComeLastInTheRecordsEncodingAndAttributionKeepsANamesFirstValue) {
    StartKernel();
    auto record =
        VorelLogCreator::CreateDefaultLogRewarded("P", "", "", {{"won", true}, {"ratio", 1.5f}, {"level", 9}});
    record.Post(true);
    const std::string sent = R"(video_rewarded level="0" mode="classic" placement="P" location="" screen="")" +
                             kOnWifi + R"( won="true" ratio="1.5")";
    EXPECT_EQ(AnalyticsLines().back(), sent + " level=9");
    EXPECT_EQ(AttributionLines().back(), sent);
}

TEST_F(Records, ACustomRecordIsPrintedWithWhatWasAppendedToIt) {
    StartKernel();
    CustomVorelLog("custom", {{"step", 1}}).Post(false, 3);
    EXPECT_EQ(CountLogged("Vorel Log: custom\nstep:Int:1\nnetwork_connect_type:String:wifi"), 1);
}

TEST_F(Records, EarlyOnesWaitAndAreSentInOrderFiveSecondsAfterTheCheck) {
    LaunchKernel();
    CustomVorelLog("early_one").Post(true);
    CustomVorelLog("early_two").Post();
    Wait(5.8);
    EXPECT_THAT(AnalyticsLines("early_"), IsEmpty());

    Settings::Patch(R"({"device":{"network":"mobile"}})");
    Wait(20);
    EXPECT_THAT(AnalyticsLines("early_"), ElementsAre(R"(early_one network_connect_type="mobile")",
                                                      R"(early_two network_connect_type="mobile")"));
    EXPECT_THAT(AttributionLines("early_"), ElementsAre(HasSubstr("early_one")));
    EXPECT_THAT(*VorelTrackingHelper::NotReadyQueues, IsEmpty());
}

TEST_F(Records, QueuingReplayingAndPrintingCountEachOnce) {
    LaunchKernel();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "queued" : "sent at once");
        VorelLogShowInterstitial().Post(false, 2);
        VorelLogVideoRewarded().Post(false, 2);
        LevelStart(4).Post(false, 2);
        Wait(7);
        EXPECT_EQ(Prefs::GetInt("count_interstitial_showed"), round);
        EXPECT_EQ(Prefs::GetInt("VOREL_RWD_COUNT"), round);
        EXPECT_EQ(Prefs::GetString("dict_log_level"), R"({"keys":[4],"items":[)" + std::to_string(round) + "]}");
    }
    EXPECT_THAT(AnalyticsLines("property rwd_count"), ElementsAre(HasSubstr("1"), HasSubstr("2")));
    EXPECT_THAT(AnalyticsLines("level_start "), ElementsAre(HasSubstr(R"(start_count=1 vr_ltv_iaa="0" vr_ltv_iap="0")"),
                                                            HasSubstr("start_count=2" + kOnWifi)));
    EXPECT_EQ(CountLogged("Vorel Log: level_start\nlevel:String:4\n"), 2);
}

TEST_F(Records, MilestonesAreSentOnceForEachInstall) {
    SetRemoteValues(R"({"log_interstitial_ads_start_array":"1,3","log_paid_ad_array":"2"})");
    for (int launch = 0; launch < 2; ++launch) {
        StartKernel();
        LevelStart(4).Post();
        LevelStart(5).Post();
        VorelLogShowInterstitial().Post();
        VorelLogShowInterstitial().Post();
        VorelLogRecursive::LogPaidAd();
    }
    for (const auto& lines : {AnalyticsLines, AttributionLines}) {
        EXPECT_THAT(lines("classic_"), ElementsAre("classic_start_level_0004" + kOnWifi));
        EXPECT_THAT(lines("show_interstitial_times"), ElementsAre(HasSubstr("_0001 "), HasSubstr("_0003 ")));
        EXPECT_THAT(lines("paid_ad_impression_"), ElementsAre("paid_ad_impression_000002" + kOnWifi));
    }
}

TEST_F(Records, AStoredCountMapKeepsThePairsThatMatchUpAndIsWrittenBackWhole) {
    struct Case {
        const char* stored;
        const char* saved;
        const char* logged;
    };
    StartKernel();
    for (const auto& [stored, saved, logged] : {
             Case{R"({"keys":[4,5],"items":[2,1]})", R"({"keys":[4,5,9],"items":[2,1,1]})", nullptr},
             Case{R"({"keys":[4,5,6,7],"items":[2,1]})", R"({"keys":[4,5,9],"items":[2,1,1]})",
                  "the keys 6,7 have no value"},
             Case{R"({"keys":[4],"items":[2,1,3]})", R"({"keys":[4,9],"items":[2,1]})", "the values 1,3 have no key"},
             Case{R"({"keys":[],"items":[8]})", R"({"keys":[9],"items":[1]})", "the values 8 have no key"},
             Case{R"({"keys":[4,5})", R"({"keys":[9],"items":[1]})", "dict_counts is damaged"},
         }) {
        const auto errorsBefore = static_cast<std::ptrdiff_t>(Errors().size());
        Prefs::SetString("dict_counts", stored);
        auto map = IntegerSerializableDictionary2::Load("dict_counts");
        EXPECT_EQ(map.Get(6), 0) << stored;
        map.Set(9, map.Get(9) + 1);
        map.Save();
        EXPECT_EQ(Prefs::GetString("dict_counts"), saved) << stored;
        const std::vector<std::string> all = Errors();
        const std::vector<std::string> errors(all.begin() + errorsBefore, all.end());
        if (logged) {
            EXPECT_THAT(errors, ElementsAre(HasSubstr(logged))) << stored;
        } else {
            EXPECT_THAT(errors, IsEmpty()) << stored;
        }
    }
}

TEST_F(Records, AContinuedLevelKeepsItsStartCountAndReportsTheEarlierBoosters) {
    beforeScene = [] { Prefs::SetString("dict_log_level", R"({"keys":[12,13],"items":[5]})"); };
    StartKernel();
    auto start = LevelStart(12);
    EXPECT_THAT(Sent(start), HasSubstr("start_count=6"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("dict_log_level is damaged: the keys 13 have no value")));
    EXPECT_EQ(Prefs::GetString("dict_log_level"), R"({"keys":[12],"items":[6]})");

    VorelLogLevelEnd end(12, 1, 30, false, true);
    end.use_booster_count = 3;
    end.Post();
    start.phase = 2;
    start.start_level_type = StartLevelType::Revive;
    EXPECT_THAT(Sent(start), HasSubstr("start_count=6"));
    EXPECT_EQ(AnalyticsLines("property level").back(), R"(property level="12.2")");

    end.success = true;
    end.continue_with = "ad";
    end.continue_times = 1;
    EXPECT_THAT(Sent(end),
                MatchesRegex(R"(.* continue_with="ad" continue_times=1 .*"true" prev_use_booster_count=3 .*)"));
    EXPECT_THAT(Sent(end), Not(HasSubstr("prev_use_booster_count")));
}

TEST_F(Records, TheLastScreenIsReportedOnlyAfterAViewThatNamedOne) {
    StartKernel();
    VorelLogScreenView view;
    view.placement = "GameWin";
    view.Post();
    VorelLogLastScreenView().Post();
    VorelLogAdsState("banner", "Loaded").Post();
    EXPECT_THAT(AnalyticsLines().back(), HasSubstr(R"(screen_view screen_name="::GameWin")"));
    EXPECT_THAT(AnalyticsLines("screen_view"), SizeIs(1));

    view.location = "L";
    view.screen_name = "S";
    view.lastPlacement = "Q:R";
    view.Post();
    VorelLogLastScreenView back;
    EXPECT_EQ(Sent(back), R"(screen_view location="L" screen="S" placement="Q:R" screen_name="L:S:Q:R")" + kOnWifi);
    EXPECT_EQ(AnalyticsLines("property last_screen").back(), R"(property last_screen="L:S:Q:R")");
}

}  // namespace
}  // namespace support
