#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "sdk/kernel/runtime_types.h"
#include "sdk/prelude.h"

namespace sdk {

/// One object for each type, for what is not a service of the kernel.
class ServiceLocator {
public:
    template <class T>
    static void Register(T serviceInstance) {
        (*services_)[typeid(T)] = std::move(serviceInstance);
    }

    /// Null, with a logged error, when no T is registered.
    template <class T>
    [[nodiscard]] static T* Resolve() {
        const auto found = services_->find(typeid(T));
        if (found != services_->end()) return std::any_cast<T>(&found->second);
        Log::Error("ServiceLocator has no {}", FullTypeName(typeid(T)));
        return nullptr;
    }

    static void Reset() { services_->clear(); }

private:
    static inline Static<std::map<std::type_index, std::any>> services_;
};

}  // namespace sdk
