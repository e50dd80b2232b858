#pragma once

#include "engine/scene/component.h"
#include "engine/time/time.h"
#include "sdk/prelude.h"

namespace sdk {

/// Stops game time while it is enabled.
class StopTime final : public Component {
    void OnEnable() override {
        last_ = Time::Scale();
        Time::SetScale(0);
    }
    void OnDisable() override { Time::SetScale(last_); }

    float last_ = 1;
};

}  // namespace sdk
