#pragma once

/// The base of the scene's managers, each of which is reached as `T::Instance()`.

#include <functional>
#include <typeinfo>

#include "engine/core/static.h"
#include "engine/scene/scene_object.h"
#include "game/prelude.h"

namespace game {

/// The half of `Singleton` that does not depend on its type.
Component& FindOrCreateSingleton(const std::type_info& type, const std::function<bool(Component&)>& matches,
                                 const std::function<Component&(SceneObject&)>& add);

template <class T>
class Singleton : public Component {
public:
    /// The scene's T, active or not, or a new one when there is none. Null once a T has been destroyed.
    [[nodiscard]] static T* Instance() {
        if (*applicationIsQuitting_) return nullptr;
        if (!*instance_) {
            *instance_ = FindOrCreateSingleton(
                typeid(T), [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; },
                [](SceneObject& object) -> Component& { return object.Add<T>(); });
        }
        return static_cast<T*>(instance_->Get());
    }

protected:
    /// An override must call this one.
    void OnDestroy() override { *applicationIsQuitting_ = true; }

private:
    static inline Static<Ref<Component>> instance_;
    static inline Static<bool> applicationIsQuitting_;
};

}  // namespace game
