// A node of the scene tree: hierarchy, activation and components.
#include "platform/scene/SceneObject.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace platform {

// Keeps a tree node's links, cached active flag and components in step. SetActive and SetParent
// both rework the flag through RefreshActiveInHierarchy, then report an activation change to the
// engine if the object is awoken and its flag really flipped. An object with a parent sits in that
// parent's child list, otherwise in the roots of its scene if it has one, and SetParent moves it
// between these lists. The searches walk the same links and change nothing.
SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(engine), id_(engine.NextObjectId()), transform_(*this) {}

// Children are plain pointers to objects the engine owns, so they are not freed here, and the
// parent's child list is left as it is.
SceneObject::~SceneObject() {
    // Components go first so their destructors can still see the object.
    components_.clear();
}

// Reads the parent's cached flag, which must already be right, so changes are worked out from the
// top down.
void SceneObject::RefreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // so nothing below changes either
    activeInHierarchy_ = now;
    for (SceneObject* child : childView_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy();
    // Switching on an object under an inactive parent changes activeSelf_ but not the cached flag,
    // so no activation is reported.
    if (born_ && was != now) engine_.ObjectActivationChanged(*this, now);
    engine_.ActivationChanged();
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose is read before unlinking, because it is worked out through the old parent.
    glm::vec3 worldPos = transform_.position();
    glm::quat worldRot = transform_.rotation();
    glm::vec3 worldScale = transform_.lossyScale();
    bool was = activeInHierarchy();

    if (parent_) {
        auto& siblings = parent_->childView_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (scene_) {
        auto& roots = scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    parent_ = newParent;
    transform_.ParentChanged();
    RefreshActiveInHierarchy();
    // A detached object stays in its own scene. One without a scene joins the active scene, and if
    // that is null too it ends up in no root list.
    Scene* newScene = newParent ? newParent->scene_ : (scene_ ? scene_ : engine_.activeScene());
    if (newParent) {
        newParent->childView_.push_back(this);
    } else if (newScene) {
        newScene->roots_.push_back(this);
    }
    // The whole subtree now belongs to the new scene.
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = newScene;
        for (auto* c : o->childView_) stack.push_back(c);
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        transform_.SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    } else {
        transform_.SetLocalPosition(transform_.localPosition());  // still a move for followers
    }
    bool now = activeInHierarchy();
    // Reported only now, when links, scene and pose are all in place.
    if (born_ && was != now) engine_.ObjectActivationChanged(*this, now);
    engine_.HierarchyChanged();
}

// An empty path returns this object, and ".." above a root returns null. Among children with the
// same name the first one wins.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // For "Model/Hips" the first pass takes "Model" and leaves "Hips"; the second finds no
        // slash and leaves an empty path, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
            continue;
        }
        const SceneObject* next = nullptr;
        for (auto* c : at->childView_)
            if (c->name == part) {
                next = c;
                break;
            }
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

SceneObject* SceneObject::FindInChildren(std::string_view childName, bool includeInactive) {
    // Tests activeSelf_, so an inactive object hides its whole subtree, but inactive ancestors
    // above the starting object do not matter.
    if (!includeInactive && !activeSelf_) return nullptr;
    if (name == childName) return this;
    for (auto* c : childView_)
        if (auto* found = c->FindInChildren(childName, includeInactive)) return found;
    return nullptr;
}

// Returns 0 for an object that is in no list, the same as for a first sibling.
size_t SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->childView_ : (scene_ ? scene_->roots_ : std::vector<SceneObject*>{});
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<size_t>(it - list.begin());
}

// The walk starts at this object, so an object counts as a child of itself.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Component* SceneObject::Attach(std::unique_ptr<Component> c, uint8_t callbacks) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->callbacks_ = callbacks;
    if (auto* info = engine_.registry().Find(*raw)) {
        raw->typeName_ = &info->name;
        // A callback stays on only if both masks have its bit: 0b0111 with 0b0101 leaves 0b0101.
        // An unregistered type keeps the mask it came with.
        raw->callbacks_ &= info->callbacks;
    }
    components_.push_back(std::move(c));
    // Comes after the push, so the engine already finds the component in the object's list.
    engine_.ComponentAttached(*raw);
    return raw;
}

}  // namespace platform
