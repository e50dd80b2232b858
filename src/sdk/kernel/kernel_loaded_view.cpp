/*
 * Tests the kernel once a frame from the start of the component, then calls OnKernelLoaded().
 */
#include "sdk/kernel/kernel_loaded_view.h"

#include "sdk/kernel/kernel.h"

namespace sdk {

void KernelLoadedView::OnStart() {
    StartRoutine(WaitForOnKernelLoaded());
}

Routine KernelLoadedView::WaitForOnKernelLoaded() {
    while (!Kernel::IsReady()) co_await NextFrame();
    OnKernelLoaded();
}

}  // namespace sdk
