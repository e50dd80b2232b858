#pragma once

#include <typeinfo>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

/// A service of the SDK. It stands on the kernel's object or below, and is found with `Kernel::Resolve`.
class BaseService : public Component {
public:
    /// The type that the service is registered under.
    [[nodiscard]] virtual const std::type_info& GetThisType() const { return typeid(*this); }
    /// What the kernel's readiness barrier waits for.
    [[nodiscard]] virtual bool Initialized() const { return initialized_; }
    /// Runs when the kernel is created, which may be before the service's own `OnCreate`.
    virtual void ForceInit();
    /// Runs `Register`, unless it has run.
    void CheckRegister();
    /// Calls `OnKernelLoaded` once the kernel is ready.
    Routine WaitForOnKernelLoaded();

    /// Off: the barrier waits until the service says that it is initialized.
    bool forceInitialized = true;

protected:
    virtual void SetInitialized(bool initialized) { initialized_ = initialized; }
    /// The service's start-up, a second after the kernel's first frame.
    virtual void Register() {}
    virtual void OnKernelLoaded() {}
    [[nodiscard]] bool IsRegistered() const { return register_; }

private:
    bool initialized_ = false;
    bool register_ = false;
};

}  // namespace sdk
