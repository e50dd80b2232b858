#pragma once

/// The view of the inspector's results. It is made of the engine's bare widgets, so that it works in any app.

#include <string>
#include <vector>

#include "sdk/tools/inspector/lib_required_data.h"

namespace sdk {

/// A root object with a canvas over everything else.
SceneObject& CreateInspectorCanvas(std::string name);
/// A list over the whole screen, one row a result, that stays until its own button closes it.
void BuildResultOverlay(const std::vector<LibRequiredDataValidateResult>& results);

}  // namespace sdk
