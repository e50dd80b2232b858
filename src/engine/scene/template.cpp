/*
 * Builds object trees from shared recipes and keeps a list of pooled copies for reuse. Spawning
 * takes a despawned copy of the same recipe if there is one, and otherwise builds a copy and
 * records it. Despawning deactivates the copy and marks its entry spare, while the object stays in
 * the tree. Switching a copy on or off can run component code that spawns again and so changes the
 * list.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct PooledCopy {
    Ref<SceneObject> object;
    Template recipe;
    float rotation = 0;
    Vec2 scale;
    bool spawned = true;
};

Static<std::map<std::string, Template, std::less<>>> registered;
Static<std::vector<PooledCopy>> pooled;

// The result points into the list, so it must not be kept across anything that may spawn. Null for
// an object that the pool did not make.
PooledCopy* CopyOf(const SceneObject& object) {
    const auto copy = std::find_if(pooled->begin(), pooled->end(),
                                   [&object](const PooledCopy& entry) { return entry.object.Get() == &object; });
    return copy == pooled->end() ? nullptr : &*copy;
}

}  // namespace

Template::Template(std::string name, Builder build, std::string category)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), std::move(category)})) {}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    const std::string name = recipe_ ? recipe_->name : "Empty template";
    SceneObject& root = parent ? parent->AddChild(name) : SceneObject::Create(name);
    if (recipe_) Scene::Build([&] { recipe_->build(root); });
    return root;
}

void Template::Register(const std::string& path, Template recipe) {
    (*registered)[path] = std::move(recipe);
}

Template Template::Load(std::string_view path) {
    if (const auto found = registered->find(path); found != registered->end()) return found->second;
    Log::Error("There is no template {}", path);
    return {};
}

SceneObject& Pool::Spawn(const Template& recipe, Vec2 position, SceneObject* parent) {
    const auto spare = std::find_if(pooled->begin(), pooled->end(), [&recipe](const PooledCopy& copy) {
        // Recipes match by address, not by name. Each entry's own template keeps its recipe alive,
        // so that address cannot pass to another recipe.
        return !copy.spawned && copy.recipe.recipe_ == recipe.recipe_ && copy.object && !copy.object->doomed_;
    });
    if (spare != pooled->end()) {
        // Taken before any component code runs, or a nested spawn could be given the same copy.
        spare->spawned = true;
        SceneObject& object = *spare->object;
        object.SetRotation(spare->rotation);
        object.SetScale(spare->scale);
        object.EndWorkOfTree();
        object.SetParent(parent);
        // After the parent is set, because a world position is stored relative to it.
        object.SetPosition(position);
        object.SetActive(true);
        return object;
    }

    std::erase_if(*pooled, [](const PooledCopy& copy) { return !copy.object; });
    SceneObject* object = nullptr;
    // The outer build holds back OnCreate and OnEnable until the copy is placed and listed, so a
    // component that despawns its object there finds the entry.
    Scene::Build([&] {
        object = &recipe.Instantiate(parent);
        object->SetPosition(position);
        object->SetActive(true);
        pooled->push_back({object, recipe, object->Rotation(), object->Scale()});
    });
    return *object;
}

void Pool::Despawn(SceneObject& object) {
    const PooledCopy* copy = CopyOf(object);
    if (!copy) return object.Destroy();
    if (!copy->spawned) return;
    object.SetActive(false);
    object.EndWorkOfTree();
    // Spare only now, and looked up anew, since an OnDisable may have spawned.
    CopyOf(object)->spawned = false;
}

void Pool::DespawnCategory(std::string_view category) {
    // Gathered first, since an OnDisable during the despawning may spawn and move the entries.
    std::vector<SceneObject*> members;
    for (const PooledCopy& copy : *pooled) {
        const bool inCategory = copy.recipe && copy.recipe.recipe_->category == category;
        if (copy.spawned && copy.object && inCategory) members.push_back(copy.object.Get());
    }
    for (SceneObject* object : members) Despawn(*object);
}

}  // namespace engine
