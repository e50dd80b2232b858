#pragma once

/// Lets this layer use the engine's names without their namespace.

#include "engine/fwd.h"

namespace game {

using namespace engine;

}  // namespace game
