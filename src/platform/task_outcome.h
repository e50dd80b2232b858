#pragma once

/// How a request to an outside service has ended.

#include "engine/core/enum_names.h"

namespace platform {

NAMED_ENUM(TaskOutcome, Completed, Cancelled, Faulted);

}  // namespace platform
