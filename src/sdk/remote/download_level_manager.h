#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/kernel/base_service.h"
#include "sdk/prefs/player_prefs.h"
#include "sdk/remote/polymorphic.h"

namespace engine {
class AssetBundle;
}

namespace sdk {

/// The remote value "remote_level_data", which describes a level pack.
struct LevelRemoteConfigData {
    /// Takes the id and the levels from the url, which ends as in /levels_20_80 or /maps_alllevel. False when it does
    /// not.
    [[nodiscard]] bool ParseData();

    void Describe(JsonFields& field) {
        field("url", url)("id", id)("order", order)("levelStart", levelStart)("levelEnd", levelEnd);
    }

    std::string url;
    std::string id;
    int order = 0;
    int levelStart = 0;
    int levelEnd = 0;
};

/// Downloads the level pack that the remote configuration names, if it suits the player, and serves records from it.
/// It decides once a launch, and is initialized when that is settled or has taken too long.
class DownloadLevelManager final : public BaseService {
public:
    template <class T>
    using DefaultLoadDataRaw = std::function<std::shared_ptr<T>(const std::string& fileName)>;

    /// The pack's file of that name as a T (see `Polymorphic`). When the pack has no such file, or it is not a T,
    /// what `defaultLoad` gives, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetData(const std::string& fileName,
                                             const DefaultLoadDataRaw<T>& defaultLoad = {}) {
        const std::string* text = FindText(fileName);
        const auto record = text ? FromJson<Polymorphic<T>>(*text) : std::nullopt;
        const std::shared_ptr<T> data = record ? record->value : nullptr;
        NoteSource(data ? Source::Pack : Source::Default);
        return data || !defaultLoad ? data : defaultLoad(fileName);
    }

    /// The id of the pack that served the last `GetData`; empty when none did.
    static inline Static<std::string> mapId;

private:
    enum class Source { Pack, Default };

    void OnStart() override { StartRoutine(WaitLoadRemoteConfig()); }
    Routine WaitLoadRemoteConfig();
    Routine WaitTimeout();
    /// A level below 0 stands for the one that analytics knows as current.
    void GetRemoteData(int currentLevel);
    Routine DownloadAssetBundle();
    /// Forgets the last pack, once a fetch has given the remote value as empty.
    void Withdraw();
    static void LogDownLoadPhase(const std::string& phase, const std::string& map_id);

    [[nodiscard]] const std::string* FindText(const std::string& fileName) const;
    void NoteSource(Source source) const;

    LevelRemoteConfigData levelRemoteConfigData_;
    std::shared_ptr<const AssetBundle> assetBundle_;
    PlayerPrefString lastId_{"LAST_REMOTE_LEVEL_DATA_ID"};
    PlayerPrefString cachedRemoteValue_{"CACHED_REMOTE_VALUE"};
};

}  // namespace sdk
