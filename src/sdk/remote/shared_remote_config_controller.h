#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "sdk/kernel/actions.h"
#include "sdk/remote/level_tables.h"
#include "sdk/remote/remote_config_default.h"

namespace sdk {

NAMED_ENUM(ConfigFetchStatus, NotStarted, Fetching, Fetched, FetchedFail);

/// Holds the design-time defaults and the per-level tables of the remote configuration.
class SharedRemoteConfigController : public Component {
public:
    /// Whether `FetchStatus` is `Fetched` or `FetchedFail`.
    [[nodiscard]] static bool HasFetchEnded();

    /// The key's default entry. Null, with a warning in the SDK log, when it has none.
    [[nodiscard]] const BaseRemoteConfigDefault* GetDefault(RemoteConfigKey key, bool log = true);
    [[nodiscard]] const BaseRemoteConfigDefault* GetDefault(std::string_view key);

    /// Looks a level up in a per-level table. There are no tables until a fetch has succeeded in this run.
    [[nodiscard]] int GetValueByLevel(RemoteConfigKey collectionKey, int level, int defaultValue) const;
    [[nodiscard]] std::string GetValueByLevel(RemoteConfigKey collectionKey, int level, std::string defaultValue) const;
    /// The same at the level that analytics knows as the current one.
    [[nodiscard]] int GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const;
    [[nodiscard]] std::string GetValueByLevel(RemoteConfigKey collectionKey, std::string defaultValue) const;

    virtual void ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                    const std::vector<RemoteConfigKey>& stringKeys);

    [[nodiscard]] const FireBaseDefaultSetting& setting() const { return defaultRemoteDatabase.setting; }

    static inline Static<ConfigFetchStatus> FetchStatus;
    /// Fires at the first successful fetch, and is then cleared.
    static inline Static<BooleanAction> OnInitialized;
    /// Fires whenever a fetch ends, until the analytics service clears it.
    BooleanAction Ready;

    DefaultRemoteDatabase defaultRemoteDatabase;
    /// This app's defaults, which hold over the shared ones.
    std::vector<RemoteConfigDefaultByKey> defaultConfigs;
    std::vector<RemoteConfigDefaultByString> defaultConfigs2;
    static ArrayElementTitleVorelSdkAttribute DefaultConfigsAnnotation() { return {.varName = "key"}; }

protected:
    /// Every entry, in the order of precedence. The lists above must not change after the first call.
    [[nodiscard]] const std::vector<const BaseRemoteConfigDefault*>& AllDefaultConfigs();

private:
    [[nodiscard]] const BaseRemoteConfigDefault* FindDefault(std::string_view key);

    std::vector<const BaseRemoteConfigDefault*> allDefaultConfigs_;
    std::vector<IntByLevelCollectionRemote> listIntCollection_;
    std::vector<StringByLevelCollectionRemote> listStringCollection_;
};

}  // namespace sdk
