#pragma once

/// Lets this layer use the engine's names without their namespace.

#include "engine/fwd.h"

namespace platform {

using namespace engine;

}  // namespace platform
