#pragma once

#include "engine/scene/component.h"
#include "engine/ui/gui.h"
#include "sdk/prelude.h"

namespace sdk {

/// A line on screen with the frame time and what limits it, and two buttons that change those limits.
class FpsDebugController final : public Component {
public:
    /// Steps the target through 30, 60, 90, 120, 30 and the display's own rate.
    void ChangeFps();
    /// Steps the count through 1, 2, 3 and 0.
    void ChangeVsync();
    void TestAspect() {}

    /// How far each cycle has come.
    int fps = 2;
    int vSync = 0;
    /// Either may be left out.
    Ref<Button> changeFpsButton;
    Ref<Button> changeVSyncButton;
    bool setOnRootWhenEnable = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;
    void ShowTargetFrameRate() const;
    void ShowVSyncCount() const;

    float deltaTime_ = 0;
    GuiStyle style_;
    Vec2 labelSize_;
};

}  // namespace sdk
