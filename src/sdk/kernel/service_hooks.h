#pragma once

/// Hooks that a scene may put on the kernel's own object.

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

/// Runs as the kernel is created, before any service is known.
class OnServiceLoadingScript : public Component {
public:
    virtual void Register() = 0;
};

/// Runs when the kernel becomes ready.
class OnServiceLoadedScript : public Component {
public:
    virtual void Register() = 0;
};

}  // namespace sdk
