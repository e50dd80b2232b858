#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

NAMED_ENUM(BuiltInFunctionTestSdk, FillTestAds = 0, ShowAdsIds = 3, ShowStatistics, Vibrate, AdmobInspector, ShowInters,
           LogStartLevel1000, OnScreenDebugLog, OnScreenUiDebugLog);

/// Makes the button on its object run one of the SDK's test actions.
class BuiltInButtonTestSdk final : public Component {
public:
    /// A value that is no member is a logged error.
    static void Handler(BuiltInFunctionTestSdk testSdk);
    void OnClick() const { Handler(Enum); }
    /// Writes the display's measures to the SDK log.
    static void ShowStatistic();

    BuiltInFunctionTestSdk Enum = BuiltInFunctionTestSdk::FillTestAds;
    /// An argument for the action; none takes one so far.
    int value = 0;

private:
    void OnCreate() override;
};

}  // namespace sdk
