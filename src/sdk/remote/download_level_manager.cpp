#include "sdk/remote/download_level_manager.h"

#include "engine/core/strings.h"
#include "engine/net/address.h"
#include "engine/net/asset_bundle.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/level_records.h"
#include "sdk/kernel/kernel.h"
#include "sdk/remote/remote_config_controller.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

/// Present once the current pack has been downloaded, after which its phases are no longer reported.
constexpr std::string_view kDownloadLoggedKey = "DOWN_LOAD_LEVEL_LOG";
constexpr int kLastLevelOfAll = 999999;
constexpr double kLongestFetchWait = 3;
constexpr double kTimeOut = 10;
constexpr double kSettleTime = 0.1;

}  // namespace

bool LevelRemoteConfigData::ParseData() {
    // From the path as the transfer reads it, so that nothing before the host, such as a password, becomes part of the
    // id, which the log, the analytics journal and the cache's file names show.
    id = Split(Address(url).Path(), '/').back();
    const auto pieces = Split(id, '_');
    if (ToLower(pieces.back()) == "alllevel") {
        levelStart = 1;
        levelEnd = kLastLevelOfAll;
        return true;
    }
    if (pieces.size() < 2) return false;
    const auto first = ParseInt(pieces[pieces.size() - 2]);
    const auto last = ParseInt(pieces.back());
    if (!first || !last) return false;
    levelStart = *first;
    levelEnd = *last;
    return true;
}

Routine DownloadLevelManager::WaitLoadRemoteConfig() {
    const double deadline = Time::GameTime() + kLongestFetchWait;
    while (!FireBaseController::FireBaseRemoteReady() && Time::GameTime() < deadline) co_await NextFrame();
    StartRoutine(WaitTimeout());
    GetRemoteData(-1);
}

Routine DownloadLevelManager::WaitTimeout() {
    co_await Seconds(kTimeOut);
    SetInitialized(true);
}

void DownloadLevelManager::GetRemoteData(int currentLevel) {
    constexpr auto kKey = RemoteConfigKey::remote_level_data;
    const bool isWithdrawn = *SharedRemoteConfigController::FetchStatus == ConfigFetchStatus::Fetched &&
                             RemoteConfigController::FetchedValue(EnumName(kKey)).IsEmpty();
    if (isWithdrawn) Withdraw();
    std::string text = isWithdrawn ? "" : RemoteConfigHelper::GetValueString(kKey);
    if (text.empty() && !Kernel::IsInternetConnection()) text = cachedRemoteValue_.Value();
    if (text.empty()) {
        SetInitialized(true);
        return;
    }
    if (text != cachedRemoteValue_.Value()) {
        cachedRemoteValue_.SetValue(text);
        Prefs::DeleteKey(kDownloadLoggedKey);
    }

    auto pack = FromJson<LevelRemoteConfigData>(text);
    if (!pack || !pack->ParseData()) {
        Log::Warning("The remote value remote_level_data does not describe a level pack");
        return;
    }
    levelRemoteConfigData_ = *pack;

    // A player who is past a new pack's first level keeps the built-in levels; one who has the pack keeps the pack.
    const int level = currentLevel < 0 ? FireBaseController::UserPropertyLevel() : currentLevel;
    const bool outOfSegment = pack->id != lastId_.Value() && pack->levelStart < level;
    if (outOfSegment) {
        SetInitialized(true);
    } else {
        StartRoutine(DownloadAssetBundle());
    }
}

Routine DownloadLevelManager::DownloadAssetBundle() {
    const std::string id = levelRemoteConfigData_.id;
    Log::Info("DownloadLevelManager: start load remote level data");
    LogDownLoadPhase("start", id);
    const BundleRequest request(levelRemoteConfigData_.url, id);
    co_await request.Wait();

    if (!request.Bundle()) {
        Log::Info("DownloadLevelManager: request fail!!");
        Log::Warning("Cannot get the level pack {}: {}", id, request.Error());
        LogDownLoadPhase("failed", id);
        SetInitialized(true);
        co_return;
    }
    Log::Info("DownloadLevelManager: download success!");
    assetBundle_ = request.Bundle();
    lastId_.SetValue(id);
    // The remote value names this pack alone now.
    BundleRequest::RemoveCachedBundlesBut({id});
    co_await Seconds(kSettleTime);
    SetInitialized(true);
    LogDownLoadPhase("success", id);
    Prefs::SetInt(kDownloadLoggedKey, 1);
}

void DownloadLevelManager::Withdraw() {
    const std::string cacheKey = BaseRemoteConfigDefault::CacheKeyOf(EnumName(RemoteConfigKey::remote_level_data));
    if (Prefs::HasKey(cacheKey) || cachedRemoteValue_.Exist()) {
        Log::Info("DownloadLevelManager: the remote value names no level pack any more");
    }
    // Either text would bring the last pack back at a launch whose fetch comes late or fails.
    Prefs::DeleteKey(cacheKey);
    cachedRemoteValue_.Clear();
    BundleRequest::RemoveCachedBundlesBut({});
}

void DownloadLevelManager::LogDownLoadPhase(const std::string& phase, const std::string& map_id) {
    if (Prefs::HasKey(kDownloadLoggedKey)) return;
    VorelLogDownloadLevelData record;
    record.phase = phase;
    record.map_id = map_id;
    record.Post();
}

const std::string* DownloadLevelManager::FindText(const std::string& fileName) const {
    return assetBundle_ ? assetBundle_->FindText(fileName) : nullptr;
}

void DownloadLevelManager::NoteSource(Source source) const {
    if (source == Source::Default) Log::Info("DownloadLevelManager: default!!");
    *mapId = source == Source::Pack ? lastId_.Value() : "";
}

}  // namespace sdk
