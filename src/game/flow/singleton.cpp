/*
 * Finds the component that stands for a singleton type, or creates an object to carry it, with one
 * lock for all types. Singleton::Instance calls it while it holds no instance.
 */
#include "game/flow/singleton.h"

#include <cstdlib>
#include <mutex>

#include <cxxabi.h>

#include "engine/scene/scene.h"

namespace game {
namespace {

/// Without its namespace.
std::string NameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free. On failure it is null, and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon, rfind returns npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

Component& FindOrCreateSingleton(const std::type_info& type, const std::function<bool(Component&)>& matches,
                                 const std::function<Component&(SceneObject&)>& add) {
    // Recursive, because a new manager's OnCreate may ask for another.
    static std::recursive_mutex lock;
    const std::scoped_lock held(lock);

    auto found = Scene::FindAll<Component>(Inactive::Include);
    std::erase_if(found, [&matches](Component* component) { return !matches(*component); });
    Component& instance = found.empty() ? add(SceneObject::Create("(singleton) " + NameOf(type))) : *found.front();
    if (found.size() <= 1) instance.Object().KeepAcrossScenes();
    return instance;
}

}  // namespace game
