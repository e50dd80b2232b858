/*
 * Keeps the tree of scene objects: parents own their children, and an object's activity follows
 * from its own flag, its doom and its parent's activity. Changes to these go through
 * `RefreshActivity`, which updates the flags down the tree and then notifies the components.
 * `Destroy` frees nothing itself: it marks the tree as doomed, reports it to the `World`, and
 * stops its activity and owned work.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

// A child copies its parent's activity and doom, so one added to a doomed tree is doomed too.
SceneObject::SceneObject(std::string name, SceneObject* parent) : name_(std::move(name)), parent_(parent) {
    if (!parent) return;
    SetParentTransform(parent);
    activeInHierarchy_ = parent->activeInHierarchy_;
    doomed_ = parent->doomed_;
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return World::Current().Root().AddChild(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string name) {
    return *children_.emplace_back(new SceneObject(std::move(name), this));
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

// Hides the invisible root: an object directly beneath it reports null, while `parent_` still
// points to the root.
SceneObject* SceneObject::Parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& next = parent ? *parent : World::Current().Root();
    if (doomed_) return;
    if (next.IsWithin(*this)) return Log::Error("{} cannot become a child of itself", Path());

    // Read while still under the old parent, as the new parent's transform may move the object
    // before the position is restored.
    const Vec2 position = Position();
    next.children_.push_back(TakeFromParent());
    parent_ = &next;
    SetParentTransform(parent_);
    if (keep == Keep::WorldPosition) SetPosition(position);
    if (next.doomed_) Destroy();
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto owned = TakeFromParent();
    auto& siblings = parent_->children_;
    // The index counts siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
    // Values out of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(owned));
}

// Searches depth first, and each name may lie at any depth below the previous one: "a/b" also
// finds the b in a/x/b. When the rest of a path is not found under a match, the whole path is
// still sought deeper down.
SceneObject* SceneObject::FindDescendant(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        if (child->doomed_) continue;
        if (child->name_ == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return child.get();
            if (SceneObject* found = child->FindDescendant(path.substr(slash + 1))) return found;
        }
        if (SceneObject* found = child->FindDescendant(path)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::KeepAcrossScenes() {
    if (Parent()) return Parent()->KeepAcrossScenes();
    keptAcrossScenes_ = true;
}

void SceneObject::Destroy() {
    if (doomed_) return;
    // The doom flags come first, as `UpdateActiveFlags` reads them to switch the tree off.
    VisitObjects([](SceneObject& object) { object.doomed_ = true; });
    World::Current().OnDoomed(*this);
    RefreshActivity();
    EndWorkOfTree();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    World::Current().OnAttached(attached);
    return attached;
}

void SceneObject::VisitComponents(const std::function<void(Component&)>& visit) const {
    if (doomed_) return;
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->VisitComponents(visit);
}

void SceneObject::VisitObjects(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (const auto& child : children_) child->VisitObjects(visit);
}

void SceneObject::RefreshActivity() {
    // The flags of the whole tree change before any component hears of it, as its handler may rearrange the tree.
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !doomed_ && parent_->activeInHierarchy_;
    // Descendants depend on their ancestors only through this flag, so an unchanged one ends the
    // descent.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Routines tied to the activity end before any `OnDisable` of this change, as components are
    // refreshed only after the whole walk.
    if (!active) activity_.End();
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->UpdateActiveFlags(affected);
}

void SceneObject::EndWorkOfTree() {
    VisitObjects([](SceneObject& object) {
        object.EndOwnedWork();
        for (const auto& component : object.components_) component->EndOwnedWork();
    });
}

// Leaves `parent_` as it was, which `SetSiblingIndex` relies on to find the list again. The caller
// must put the object into a list, or it is deleted with the returned pointer.
std::unique_ptr<SceneObject> SceneObject::TakeFromParent() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + SiblingIndex();
    auto owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

}  // namespace engine
