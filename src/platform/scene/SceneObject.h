// A node of the scene tree: name, tag, layer, activation, a transform, components and children.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class Scene;

class SceneObject : public Lifetime {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31

    uint64_t id() const { return id_; }  // stable, increasing in creation order
    Engine& engine() const { return engine_; }
    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Activation: an object is active in the hierarchy when it and all its ancestors are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyQueued_ || !IsAlive(); }
    // Awoken: callbacks reach its components. Objects built from content wait until the whole tree is built.
    bool awoken() const { return born_; }

    // Hierarchy. Children keep their order; SetParent appends.
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return childView_; }
    SceneObject* GetChild(size_t index) const { return index < childView_.size() ? childView_[index] : nullptr; }
    size_t childCount() const { return childView_.size(); }
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    // "Model/Hips": a path of child names below this object.
    SceneObject* Find(std::string_view path) const;
    // Depth-first search of the subtree (this object included) by name.
    SceneObject* FindInChildren(std::string_view childName, bool includeInactive = true);
    size_t siblingIndex() const;
    bool IsChildOf(const SceneObject& ancestor) const;

    // Components.
    template <ComponentType T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), CallbacksOf<T>());
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its subtree depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : childView_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then each ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Engine;
    friend class Scene;
    friend class ContentLibrary;
    Component* Attach(std::unique_ptr<Component> c, uint8_t callbacks = kAllCallbacks);
    // Works activeInHierarchy out again for this object and whatever below it changed.
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : childView_) child->CollectInChildren(out, includeInactive);
    }

    Engine& engine_;
    Scene* scene_ = nullptr;
    uint64_t id_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // kept: read every tick for every callback
    bool born_ = false;  // awoken: callbacks run from now on
    bool destroyQueued_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> childView_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
