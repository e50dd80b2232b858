#pragma once

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

/// Base of components that need a ready kernel.
class KernelLoadedView : public Component {
protected:
    /// An override must call this one too.
    void OnStart() override;
    /// Runs once: before the first frame when the kernel is ready by then, otherwise as soon as it is.
    virtual void OnKernelLoaded() {}

private:
    Routine WaitForOnKernelLoaded();
};

}  // namespace sdk
