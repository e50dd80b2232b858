#pragma once

namespace app {

/// Chooses the implementation of every outside service. Runs at launch, before the first scene is built.
void ChooseServices();

}  // namespace app
