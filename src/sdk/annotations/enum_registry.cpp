// The enumerations that can be found by name. C++ cannot list a program's types, so a new one is added here.

#include "platform/ads/mobile_ads.h"
#include "platform/analytics/analytics_client.h"
#include "platform/consent/consent_client.h"
#include "platform/task_outcome.h"
#include "sdk/ads/ads_instance.h"
#include "sdk/analytics/vocabulary.h"
#include "sdk/annotations/built_in_enum_type.h"
#include "sdk/annotations/enum_list.h"
#include "sdk/annotations/test_conditional.h"
#include "sdk/attribution/user_segment.h"
#include "sdk/kernel/kernel.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/prefs/player_prefs.h"
#include "sdk/remote/base_remote_database.h"
#include "sdk/remote/remote_config_key.h"

namespace sdk {
namespace {

// Compares the name with the description of each listed type, in list order. The `Enums{}` values
// serve only to select a DescribeEnum overload, so it does not matter whether a type has a member
// with value 0. The returned pointer outlives the call, which requires DescribeEnum to refer to a
// lasting object.
template <class... Enums>
const EnumInfo* FindAmong(std::string_view name) {
    for (const EnumInfo* type : {&DescribeEnum(Enums{})...}) {
        if (type->name == name) return type;
    }
    return nullptr;
}

const EnumInfo* FindInSdk(std::string_view name) {
    return FindAmong<AdsPlatform, AdsState, AdTypeLog, AIState, BuiltInEnumType, DeviceSegment, EventNameEnum,
                     EventNameEnumForAf, FireBaseDefaultEvent, LogType, network_connect_type, ParameterEnum,
                     ParameterValue, PlayerPrefEnum, RemoteConfigDatabaseKey, RemoteConfigKey, UserCampaignSegment,
                     UserPaySegment, UserPropertyName, vorel_log_enum>(name);
}

const EnumInfo* FindInPlatform(std::string_view name) {
    using namespace platform;
    return FindAmong<AdapterState, AdFormat, ConsentStatus, DependencyStatus, PrecisionType, TaskOutcome>(name);
}

}  // namespace

const EnumInfo* FindEnumeration(std::string_view name, std::optional<std::string_view> nameSpace) {
    // No namespace means both are tried, with sdk first: "AdFormat" alone misses in sdk and is
    // then found in platform, while a name present in both resolves to the sdk one. Any other
    // namespace, such as "game", skips both searches and gives null.
    const EnumInfo* found = nameSpace.value_or("sdk") == "sdk" ? FindInSdk(name) : nullptr;
    if (!found && nameSpace.value_or("platform") == "platform") found = FindInPlatform(name);
    return found;
}

}  // namespace sdk
