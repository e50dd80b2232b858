#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// What an object keeps when it changes parents.
enum class Keep { LocalPlacement, WorldPosition };

/// A node of the scene's tree. It owns its children and its components; everything else holds a `Ref`.
class SceneObject final : public Lifetime, public Transform {
public:
    ~SceneObject();

    /// A new object at the root of the scene.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string name);

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] bool IsActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Null at the root of the scene.
    [[nodiscard]] SceneObject* Parent() const;
    /// Becomes the last child of `parent`, or a root when that is null.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPosition);
    /// On a canvas, later children are drawn over earlier ones.
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The first descendant of that name, depth first. "a/b" is the first b somewhere under an a.
    [[nodiscard]] SceneObject* FindDescendant(std::string_view path) const;
    /// True for the object itself too.
    [[nodiscard]] bool IsWithin(const SceneObject& ancestor) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a T, which may be an interface.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    [[nodiscard]] T* GetInParents() const {
        auto* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// On this object and its descendants, depth first, inactive ones too.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        VisitComponents([&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }
    template <class T>
    [[nodiscard]] T* GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Lets the root that holds this object survive scene loads.
    void KeepAcrossScenes();

    /// The object and its descendants stop at once and get no more calls but `OnDestroy`. That comes at the end of
    /// the frame, and references then read as null.
    void Destroy();
    [[nodiscard]] bool IsBeingDestroyed() const { return doomed_; }

private:
    friend class Component;
    friend class Pool;
    friend class World;

    SceneObject(std::string name, SceneObject* parent);

    Component& Attach(std::unique_ptr<Component> component);
    /// Skips what is being destroyed.
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    void VisitObjects(const std::function<void(SceneObject&)>& visit);
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void EndWorkOfTree();
    std::unique_ptr<SceneObject> TakeFromParent();

    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    /// Ends on deactivation, and the routines with it.
    Scope activity_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossScenes_ = false;
    bool doomed_ = false;
};

}  // namespace engine
