// The base of every behaviour attached to a scene object: lifecycle callbacks, routines, delayed calls.
#pragma once

#include "platform/routine/DelayedCall.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Engine;
class SceneObject;
class Transform;
class Collider;
struct Collision;

// The per-tick callbacks a component type has its own code for: the engine's tick lists hold only those.
enum : uint8_t { kHasUpdate = 1, kHasFixedUpdate = 2, kAllCallbacks = kHasUpdate | kHasFixedUpdate };

class Component : public Lifetime {
public:
    Component() = default;
    // A copy keeps the settings (enabled, type) but none of the engine's bookkeeping.
    Component(const Component& other) : Lifetime(other), typeName_(other.typeName_), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    // The type name the content registry knows this component by ("" for unregistered types).
    const std::string& typeName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle, in the order the engine calls it. Only components on active objects are called.
    virtual void Awake() {}        // once, when the object is first active
    virtual void OnEnable() {}     // each time it becomes active and enabled
    virtual void Start() {}        // once, on the tick after it first became active and enabled
    virtual void Update() {}       // every tick
    virtual void FixedUpdate() {}  // every physics step
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Routines run on this component: they stop with it (deactivation or destruction).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Delayed calls owned by this component: they die with it. Invoke's calls are cancelled together by
    // CancelInvoke; a call that must be cancelled on its own is scheduled with a handle (After, AfterRealTime,
    // Every), which cancels it when the handle goes.
    void Invoke(std::function<void()> call, float seconds);
    void InvokeRepeating(std::function<void()> call, float firstSeconds, float repeatSeconds);
    void CancelInvoke();
    bool IsInvoking() const;
    DelayedCall After(float seconds, std::function<void()> call);          // scaled seconds
    DelayedCall AfterRealTime(float seconds, std::function<void()> call);  // real seconds
    DelayedCall Every(float firstSeconds, float repeatSeconds, std::function<void()> call);

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* owner_ = nullptr;
    uint8_t callbacks_ = kAllCallbacks;  // what the type overrides, when it is known
    const std::string* typeName_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not since
};

template <class T>
concept ComponentType = std::is_base_of_v<Component, T>;

// Which per-tick callbacks T (or a class between it and Component) overrides. A member declared where it
// cannot be named from here is taken as overridden: only a class below Component can have declared it.
template <class T>
constexpr uint8_t CallbacksOf() {
    uint8_t has = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) has |= kHasUpdate;
    } else {
        has |= kHasUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) has |= kHasFixedUpdate;
    } else {
        has |= kHasFixedUpdate;
    }
    return has;
}

}  // namespace platform
