/*
 * Runs the test action that a button is configured with. A click goes from the connection made in
 * OnCreate through OnClick to the static Handler, which code without a component can call as well.
 * The ad actions use the manager that the kernel resolves and do nothing while there is none.
 */
#include "sdk/tools/panels/built_in_button_test_sdk.h"

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/records/level_records.h"
#include "sdk/kernel/kernel.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

constexpr int kTestLevel = 1000;

void LogTestLevelStart() {
    VorelLogLevelStart record;
    record.level = kTestLevel;
    record.Post();
}

}  // namespace

void BuiltInButtonTestSdk::OnCreate() {
    // An object without a Button stays unconnected, and nothing is logged about it.
    if (auto* button = Object().Get<Button>()) button->onClick.Connect(this, [this] { OnClick(); });
}

void BuiltInButtonTestSdk::Handler(BuiltInFunctionTestSdk testSdk) {
    // Looked up on each call rather than kept, so an action works as soon as the manager exists.
    auto* ads = Kernel::Resolve<AdsManager>();
    // Every case returns, so only a number that names no member gets past the switch to the error.
    // The number 1 is such a value, since the members jump from 0 to 3.
    switch (testSdk) {
        case BuiltInFunctionTestSdk::FillTestAds:
            if (ads) ads->EnableTestAdsThenClearAds();
            return;
        case BuiltInFunctionTestSdk::ShowAdsIds:
            if (ads) ads->ShowAdsIds();
            return;
        case BuiltInFunctionTestSdk::ShowStatistics:
            return ShowStatistic();
        case BuiltInFunctionTestSdk::Vibrate:
            return;
        case BuiltInFunctionTestSdk::AdmobInspector:
            if (ads) ads->ShowDebugInspector();
            return;
        case BuiltInFunctionTestSdk::ShowInters:
            if (ads) ads->ShowInterstitial(VorelLogCreator::CreateDefaultLogInterstitial("test"), false, true);
            return;
        case BuiltInFunctionTestSdk::LogStartLevel1000:
            return LogTestLevelStart();
        case BuiltInFunctionTestSdk::OnScreenDebugLog:
            return Kernel::AddOnScreenDebugLog();
        case BuiltInFunctionTestSdk::OnScreenUiDebugLog:
            return Kernel::AddOnScreenDebugLog2();
    }
    Log::Error("The test action {} is out of range", EnumName(testSdk));
}

void BuiltInButtonTestSdk::ShowStatistic() {
    UIDebugLog::Log(fmt::format("refreshRate:{}", Screen::RefreshRate()));
    UIDebugLog::Log(fmt::format("safeArea height:{}", Screen::SafeArea().Size().y));
    UIDebugLog::Log(fmt::format("screen height:{}", Screen::Height()));
}

}  // namespace sdk
