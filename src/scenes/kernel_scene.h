#pragma once

/// The SDK's root object: the kernel, its services and its overlays.

#include "scenes/prelude.h"

namespace sdk {
class Kernel;
class RemoteConfigController;
}  // namespace sdk

namespace scenes {

/// The object survives scene loads, and destroys itself when there is one already.
sdk::Kernel& BuildKernel();

/// The ad curtain, the forced-update popup and the no-internet panel.
void BuildKernelOverlays(SceneObject& kernel);
/// The design-time default of every remote key that is read.
void SetRemoteDefaults(sdk::RemoteConfigController& controller);

}  // namespace scenes
