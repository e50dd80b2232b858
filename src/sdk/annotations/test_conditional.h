#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

NAMED_ENUM(AIState, None, Idle, Play);

/// A sample on which to try an editor's conditional fields. It does nothing.
class TestConditional final : public Component {
public:
    bool WanderAround = false;
    float WanderDistance = 5;
    AIState NextState = AIState::None;
    float IdleTime = 5;
};

}  // namespace sdk
