#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/storage/json_record.h"
#include "sdk/prefs/player_prefs.h"

namespace sdk {

/// The remote value "force_update".
struct ForceUpdateData {
    bool set = false;
    /// 0 makes the update hard: its popup cannot be left.
    int interval = 0;
    /// The lowest version that needs no update.
    std::string version;
    bool canClose = false;

    void Describe(JsonFields& field) {
        field("set", set)("interval", interval)("version", version)("canClose", canClose);
    }
};

/// Asks the player to update an app that is older than the remote configuration allows.
class ForceUpdate final : public Component {
public:
    /// The one created last; null when there is none.
    [[nodiscard]] static ForceUpdate* instan();

    /// Opens the store, and closes the popup of a soft update.
    void OnContinueClick();
    void OnCloseClick();
    /// The check does not depend on the level.
    void OnStartLevel(int /*level*/, const std::function<void()>& /*callback*/ = {}) {}

    /// The check has found the app up to date.
    [[nodiscard]] bool updated() const { return updated_; }

    Ref<SceneObject> popupForceUpdate;
    Ref<SceneObject> closeBtn;
    bool autoCheckOnStart = false;
    /// The app's id in another platform's store.
    std::string iOSAppID;
    /// Reserved for a check at the start of a level.
    PlayerPrefInt lastLevelCheck{"Force_Update_Last_Level_Check"};
    /// Runs once, when the popup closes.
    std::function<void()> callback;

private:
    void OnCreate() override;
    void OnStart() override;
    void Check();

    std::optional<ForceUpdateData> data_;
    bool updated_ = false;
};

}  // namespace sdk
