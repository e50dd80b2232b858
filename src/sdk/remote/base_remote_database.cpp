/*
 * Keeps the stored text in step with the fetched one, then rebuilds the working copy from whatever
 * text is stored.
 */
#include "sdk/remote/base_remote_database.h"

#include "sdk/analytics/fire_base_controller.h"
#include "sdk/prefs/player_prefs.h"
#include "sdk/remote/remote_config_controller.h"

namespace sdk {

void BaseRemoteDatabaseScript::Clear() {
    PlayerPrefString(EnumName(remoteKey)).Clear();
}

void BaseRemoteDatabaseScript::LoadRemote() {
    PlayerPrefString stored(EnumName(remoteKey));
    if (FireBaseController::FireBaseRemoteReady()) {
        const std::string remote = RemoteConfigController::FetchedValue(EnumName(remoteKey)).StringValue();
        if (remote.empty()) {
            Clear();
        } else if (remote != stored.Value()) {
            stored.SetValue(remote);
        } else if (GetDatabase()) {
            // The text is unchanged and a working copy exists. Rebuilding would replace the object
            // that earlier GetDatabase pointers refer to.
            return;
        }
    }
    ResolveDatabase(stored.Value());
}

}  // namespace sdk
