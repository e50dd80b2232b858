/*
 * Takes a service through forced initialization, a single registration and a frame-by-frame wait
 * for the kernel's readiness.
 */
#include "sdk/kernel/base_service.h"

#include "sdk/kernel/kernel.h"

namespace sdk {

void BaseService::ForceInit() {
    if (forceInitialized) SetInitialized(true);
}

void BaseService::CheckRegister() {
    if (register_) return;
    Register();
    // Set after the call, so `IsRegistered` is still false while `Register` runs.
    register_ = true;
}

Routine BaseService::WaitForOnKernelLoaded() {
    while (!Kernel::IsReady()) co_await NextFrame();
    OnKernelLoaded();
}

}  // namespace sdk
