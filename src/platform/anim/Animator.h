// The animator component: runs a controller's state machine on a character's model, raises the clips'
// animation events as named operations on the model's components, and exposes the procedural pose the
// drawing applies.
//
// Everything happens in the engine's animator phase, after Update: triggers set in a tick's Update are
// seen in that tick, a Play() takes effect in the next animator phase, and events of a tick come after
// its Update. Each tick: a Play() asked for, then the transitions that may fire (with exit times against
// the time reached so far), then time advances (raising the events passed), then exit-time transitions
// against the new time.
#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorOverride.h"
#include "platform/anim/Pose.h"
#include "platform/anim/StateBehaviour.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AnimatorSystem;

class Animator : public Component {
  public:
    Animator() = default;
    // A copy takes the settings only; it starts its controller afresh.
    Animator(const Animator& other);
    ~Animator() override;

    // Settings, read from content. Writing `controller` or `overrideController` directly takes effect at
    // the next tick, like SetController and SetOverride.
    AnimatorControllerRef controller;
    AnimatorOverrideRef overrideController;
    float speed = 1.0f;               // playback speed of every state
    bool unscaledTime = false;        // runs on real time, so also while the game is paused
    bool keepStateOnDisable = false;  // otherwise becoming active again starts over from the default state
    bool applyRootMotion = true;      // kept for the game; clips move no root

    // Swaps the controller: the state machine starts over with its defaults.
    void SetController(const std::string& name);
    // Swaps the clips (a costume's own reactions; "" for none): the state and its time are kept.
    void SetOverride(const std::string& name);
    const AnimatorController* runtimeController() const { return controller_.get(); }

    // Parameters. A name the controller does not have, or of another type, is logged once and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    bool HasState(std::string_view name) const;

    // Plays `state` from its start at the next animator phase (also when it is the current state, and
    // then its behaviours see it left and entered again). Asked for from one of this animator's own events
    // or behaviours, it happens right after that call and the rest of the old state's events this tick are
    // dropped. An unknown name is logged once.
    void Play(std::string_view state);
    // "" before the controller is loaded or when it has none.
    const std::string& currentState() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }
    // Passes through the current state's clip: 1 at the end of the first pass, counting on past the end
    // and over loops.
    float normalizedTime() const;
    // Seconds of clip time in the current state.
    float stateTime() const { return static_cast<float>(time_) / 1e6f; }
    const AnimationClip* currentClip() const;

    // The procedural pose of the current tick, for the model drawing.
    const Pose& pose() const { return pose_; }

    // A child object named like the bone ("Hips", "Head", "LeftHand"), searched depth-first below the
    // animator's object; its transform, or null.
    Transform* GetBoneTransform(std::string_view bone) const;

    // Back to the default state and parameter values.
    void Rebind();
    // Runs the state machine by `seconds` (times the speeds) now. The animator system calls it once a tick;
    // Tick(0) applies a pending Play and the transitions without moving time.
    void Tick(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AnimatorSystem;
    struct Value {
        float f = 0.0f;
        int i = 0;  // ints; bools and triggers as 0 or 1
    };

    AnimatorSystem* system() const;
    // Loads the controller when it is not yet loaded or its name changed; false without a usable one.
    bool EnsureBound();
    void Bind();
    void ApplyOverride();
    void ResetToDefaults();
    int Parameter(std::string_view name, AnimatorParameterType type, const char* what) const;
    void Warn(const std::string& key, const std::string& text) const;

    bool ConditionsHold(const AnimatorTransition& t) const;
    const AnimatorTransition* FindTransition(bool exitTimeOnly) const;
    void Fire(const AnimatorTransition& t);
    void Enter(int state, float blend);
    void RunPendingPlays();
    // One step by `delta` microseconds of the animator's clock.
    void Step(int64_t delta);
    void Advance(int64_t delta);
    void RaiseEvent(const AnimationEvent& e);
    bool StillRunning(uint64_t entries) const;
    void UpdatePose(float seconds);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const AnimatorOverride> override_;
    std::string boundController_, boundOverride_;
    bool bound_ = false;
    std::vector<const AnimationClip*> clips_;                               // by state, override applied
    std::vector<Value> values_;                                             // by parameter
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // by state

    int state_ = -1;
    int64_t time_ = 0;           // microseconds of clip time in the state, so events land on exact ticks
    bool fresh_ = true;          // no time has passed in this state: events at its start are still due
    bool enterPending_ = false;  // the state was entered outside a tick: its behaviours hear it next tick
    int pendingPlay_ = -1;
    uint64_t entries_ = 0;  // counts state entries, so an event that changes the state stops the others
    bool inTick_ = false;
    bool rebindPending_ = false;
    bool everEnabled_ = false;

    Pose pose_, blendFrom_;
    float blendLeft_ = 0.0f, blendTotal_ = 0.0f;
};

}  // namespace platform
