// The animator's state machine: parameters, transitions, time, animation events, behaviours and pose.
#include "platform/anim/Animator.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Runs a controller's state machine for one object, moving its time on, raising clip events and
// blending poses. Callers change parameters or request a state at any time, but those calls only
// store values; Step acts on them in a fixed order of transitions, time and events, exit times,
// behaviour updates and pose. While a step runs, inTick_ holds back swaps of the controller or
// override and resets, because the step is still using the clips and behaviours they would
// replace. Event handlers and behaviours may call back into the animator, so Step checks again
// after them whether it may go on.
constexpr float kPlayBlendSeconds = 0.1f;
// States entered one after another in one tick (a behaviour or event playing a state that plays another);
// beyond this the controller loops and the rest waits for the next tick.
constexpr int kMaxEntriesPerTick = 8;
// Passes of a looping clip raised in one tick; only a clip far shorter than a tick gets there.
constexpr int64_t kMaxLoopsPerTick = 32;
// currentState returns a reference, so the answer for no state needs a string that outlives the
// call.
const std::string kNoState;
}  // namespace

// Copies the settings only. Parameter values, current state, behaviours and clip pointers start
// afresh, and the copy binds its own when it wakes or is first used.
Animator::Animator(const Animator& other)
    : Component(other),
      controller(other.controller),
      overrideController(other.overrideController),
      speed(other.speed),
      unscaledTime(other.unscaledTime),
      keepStateOnDisable(other.keepStateOnDisable),
      applyRootMotion(other.applyRootMotion) {}

Animator::~Animator() = default;

AnimatorSystem* Animator::system() const {
    return engine().system<AnimatorSystem>();
}

// The key is what tells one warning from another. Keys for missing parameters and states leave out
// the object, so all objects sharing a controller share them, while a missing controller is keyed
// by object id.
void Animator::Warn(const std::string& key, const std::string& text) const {
    if (AnimatorSystem* s = system()) s->WarnOnce(key, text);
}

void Animator::Awake() {
    if (AnimatorSystem* s = system()) s->Register(*this);
    EnsureBound();
}

void Animator::OnEnable() {
    // Like an animator that is switched off and on again: it starts over, unless told to keep its place.
    if (everEnabled_ && bound_ && !keepStateOnDisable) {
        // An event or behaviour can switch the object off and on within a step. Resetting then
        // would replace the values and state the step is working with, so Step does it at its end.
        if (inTick_)
            rebindPending_ = true;
        else
            ResetToDefaults();
    }
    everEnabled_ = true;
}

void Animator::OnDisable() {}

bool Animator::EnsureBound() {
    // Swaps wait for the end of a tick, so nothing the tick is using goes away under it.
    if (inTick_) return controller_ != nullptr;
    // Comparing names catches fields assigned directly as well as through the setters. A changed
    // controller rebuilds everything, including the override; a changed override alone swaps clips
    // and keeps the state, its time and the parameters.
    if (!bound_ || controller.name != boundController_)
        Bind();
    else if (overrideController.name != boundOverride_)
        ApplyOverride();
    return controller_ != nullptr;
}

// Must not run during a step, since it destroys the behaviours and clears the clip list.
void Animator::Bind() {
    bound_ = true;
    // Noted before the lookup, so a controller that cannot be loaded is not looked up again on
    // each use until its name changes.
    boundController_ = controller.name;
    controller_.reset();
    clips_.clear();
    values_.clear();
    behaviours_.clear();
    state_ = -1;
    pendingPlay_ = -1;
    ++entries_;
    AnimatorSystem* sys = system();
    if (sys && !controller.name.empty()) controller_ = sys->Controller(controller.name);
    if (controller_) {
        // One list for each state, at the same index as the state, and empty where the state has
        // no behaviours.
        behaviours_.resize(controller_->states().size());
        for (size_t s = 0; s < controller_->states().size(); ++s)
            for (auto& desc : controller_->states()[s].behaviours) {
                std::vector<std::string> errors;
                if (auto b = sys->MakeBehaviour(desc, controller_->file(), errors))
                    behaviours_[s].push_back(std::move(b));
                for (auto& e : errors) sys->WarnOnce(e, e);
            }
    }
    // The order matters: ApplyOverride fills the clip list from the controller, and
    // ResetToDefaults samples the default state's clip from that list.
    ApplyOverride();
    if (controller_) ResetToDefaults();
}

// State and time are left alone, so the new clip continues at the same second. At 0.6 s, a swap
// from a 1.2 s clip to a 2 s one moves the progress from 0.5 to 0.3.
void Animator::ApplyOverride() {
    boundOverride_ = overrideController.name;
    override_.reset();
    AnimatorSystem* sys = system();
    if (sys && !overrideController.name.empty()) override_ = sys->Override(overrideController.name);
    if (!controller_) return;
    // A mismatch only warns; the override is still applied. One that names no controller is
    // accepted for any.
    if (override_ && !override_->controller().empty() && override_->controller() != controller_->name())
        Warn("override:" + override_->name() + ":" + controller_->name(),
             "animator override \"" + override_->name() + "\" is written for \"" + override_->controller() +
                 "\", used on \"" + controller_->name() + "\" (" + gameObject().name + ")");
    const auto& states = controller_->states();
    // These are plain pointers to clips held by the controller or the override, so the list has to
    // be refilled whenever either is replaced.
    clips_.assign(states.size(), nullptr);
    for (size_t s = 0; s < states.size(); ++s) {
        const AnimationClip* replaced =
            override_ ? override_->ClipFor(*controller_, static_cast<int>(s)) : nullptr;
        clips_[s] = replaced ? replaced : &controller_->clips()[states[s].clip];
    }
}

void Animator::ResetToDefaults() {
    if (!controller_) return;
    values_.clear();
    // Filled in the controller's parameter order, so an index from FindParameter also finds the
    // value here.
    for (auto& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt});
    state_ = controller_->defaultState();
    time_ = 0;
    fresh_ = true;
    // The default state's OnStateEnter waits for the next step. The state being left gets no
    // OnStateExit.
    enterPending_ = true;
    ++entries_;
    blendLeft_ = blendTotal_ = 0.0f;
    // Gives the object the default state's opening pose before any step has run.
    pose_ = clips_[state_]->Sample(0.0f);
}

// Outside a step this binds at once and starts over, even for the same name. During a step only
// the name is stored, and the next EnsureBound outside it notices the change.
void Animator::SetController(const std::string& name) {
    controller.name = name;
    if (!inTick_) Bind();
}

void Animator::SetOverride(const std::string& name) {
    overrideController.name = name;
    if (!inTick_ && bound_) ApplyOverride();
}

void Animator::Rebind() {
    if (inTick_) {
        rebindPending_ = true;
        return;
    }
    EnsureBound();
    ResetToDefaults();
}

// Returns an index valid for both the controller's parameters and values_, or -1 after a warning.
// The getters come here without EnsureBound, so after the controller field is assigned directly
// they still read the old one until a setter, Play or a step binds the new one.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* what) const {
    if (!controller_) {
        Warn("nocontroller:" + std::to_string(gameObject().id()),
             "animator on \"" + gameObject().name + "\" has no usable controller (\"" + controller.name +
                 "\"); " + what + " \"" + std::string(name) + "\" ignored");
        return -1;
    }
    int p = controller_->FindParameter(name);
    if (p < 0) {
        Warn(controller_->file() + ":parameter:" + std::string(name),
             controller_->file() + ": " + what + " \"" + std::string(name) + "\": no such parameter (" +
                 gameObject().name + ")");
        return -1;
    }
    if (controller_->parameters()[p].type != type) {
        Warn(controller_->file() + ":type:" + std::string(name) + ":" + what,
             controller_->file() + ": " + what + " \"" + std::string(name) +
                 "\": the parameter is of another type (" + gameObject().name + ")");
        return -1;
    }
    return p;
}

// The trigger stays set until a transition that tests it fires, ResetTrigger is called or the
// animator resets. Setting it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
    EnsureBound();
    if (int p = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); p >= 0) values_[p].i = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    EnsureBound();
    if (int p = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); p >= 0) values_[p].i = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    EnsureBound();
    if (int p = Parameter(name, AnimatorParameterType::Bool, "SetBool"); p >= 0) values_[p].i = value ? 1 : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    EnsureBound();
    if (int p = Parameter(name, AnimatorParameterType::Int, "SetInteger"); p >= 0) values_[p].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    EnsureBound();
    if (int p = Parameter(name, AnimatorParameterType::Float, "SetFloat"); p >= 0) values_[p].f = value;
}
bool Animator::GetBool(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return p >= 0 && values_[p].i != 0;
}
int Animator::GetInteger(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return p >= 0 ? values_[p].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return p >= 0 ? values_[p].f : 0.0f;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return p >= 0 && values_[p].i != 0;
}
// Asks without warning, so it suits callers that do not know whether the controller has the
// parameter. The type is not checked.
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}
bool Animator::HasState(std::string_view name) const {
    return controller_ && controller_->FindState(name) >= 0;
}

void Animator::Play(std::string_view name) {
    EnsureBound();
    if (!controller_) {
        Warn("nocontroller:" + std::to_string(gameObject().id()),
             "animator on \"" + gameObject().name + "\" has no usable controller (\"" + controller.name +
                 "\"); Play \"" + std::string(name) + "\" ignored");
        return;
    }
    int s = controller_->FindState(name);
    if (s < 0) {
        Warn(controller_->file() + ":state:" + std::string(name),
             controller_->file() + ": Play \"" + std::string(name) + "\": no such state (" +
                 gameObject().name + ")");
        return;
    }
    // Only recorded, so the last of several calls wins. Naming the current state restarts it.
    // During event playback, a waiting request also stops the remaining events of the current
    // state.
    pendingPlay_ = s;
}

const std::string& Animator::currentState() const {
    return controller_ && state_ >= 0 ? controller_->states()[state_].name : kNoState;
}

const AnimationClip* Animator::currentClip() const {
    return controller_ && state_ >= 0 ? clips_[state_] : nullptr;
}

// Counts passes and is not wrapped or capped: 3 s into a 1.2 s clip gives 2.5, looping or not. A
// clip of no length reads 0 until its first advance and 1 afterwards.
float Animator::normalizedTime() const {
    const AnimationClip* clip = currentClip();
    if (!clip) return 0.0f;
    if (clip->lengthUs <= 0) return fresh_ ? 0.0f : 1.0f;
    return static_cast<float>(static_cast<double>(time_) / static_cast<double>(clip->lengthUs));
}

Transform* Animator::GetBoneTransform(std::string_view bone) const {
    // Starts from the children, so the search does not begin at the animated object itself.
    for (SceneObject* child : gameObject().children())
        if (SceneObject* found = child->FindInChildren(bone, true)) return &found->transform();
    return nullptr;
}

// All conditions must hold, and a transition without any passes straight to its exit time. Nothing
// is changed here, so a set trigger survives when another condition fails.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[c.parameter];
        bool isFloat = controller_->parameters()[c.parameter].type == AnimatorParameterType::Float;
        // Lets Greater and Less serve both whole and float parameters; the equality tests use the
        // whole number only.
        float x = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.op) {
            case AnimatorCondition::Op::Trigger:
                holds = v.i != 0;
                break;
            case AnimatorCondition::Op::Is:
                holds = (v.i != 0) == (c.value != 0.0f);
                break;
            case AnimatorCondition::Op::Equals:
                holds = v.i == static_cast<int>(c.value);
                break;
            case AnimatorCondition::Op::NotEquals:
                holds = v.i != static_cast<int>(c.value);
                break;
            case AnimatorCondition::Op::Greater:
                holds = x > c.value;
                break;
            case AnimatorCondition::Op::Less:
                holds = x < c.value;
                break;
        }
        if (!holds) return false;
    }
    if (t.hasExitTime) {
        const AnimationClip* clip = clips_[state_];
        // A clip of no length has no progress to measure, so it counts as finished once it has
        // been advanced, or at once for an exit time of 0 or less.
        if (clip->lengthUs <= 0) return !fresh_ || t.exitTime <= 0.0f;
        // Exit time is counted in passes from the state's start: 0.5 of a 1.2 s clip is reached at
        // 0.6 s, and 2 at 2.4 s. Time is not wrapped, so once reached it stays reached in later
        // passes of a loop.
        if (static_cast<double>(time_) <
            static_cast<double>(t.exitTime) * static_cast<double>(clip->lengthUs))
            return false;
    }
    return true;
}

const AnimatorTransition* Animator::FindTransition(bool exitTimeOnly) const {
    const auto& all = controller_->transitions();
    const auto& any = controller_->anyStateTransitions();
    const auto& own = controller_->states()[state_].transitions;
    // Two lists, each best first: merge them, "Any" first at equal priority.
    size_t i = 0, k = 0;
    // With priorities 5 and 1 in the Any list and 3 and 1 in the state's own, the order tried is
    // 5, 3, the Any 1, then the own 1. Each list must already be sorted for this to work.
    while (i < any.size() || k < own.size()) {
        const AnimatorTransition* t;
        if (k >= own.size() || (i < any.size() && all[any[i]].priority >= all[own[k]].priority))
            t = &all[any[i++]];
        else
            t = &all[own[k++]];
        if (exitTimeOnly && !t->hasExitTime) continue;
        // Without this, an Any transition whose condition stays true would restart its own target
        // on every step.
        if (t->from < 0 && t->to == state_ && !t->toSelf) continue;
        if (ConditionsHold(*t)) return t;
    }
    return nullptr;
}

// Only the triggers this transition tested are used up. They are cleared before Enter, so a
// behaviour that sets one again while entering does not lose it.
void Animator::Fire(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (c.op == AnimatorCondition::Op::Trigger) values_[c.parameter].i = 0;
    Enter(t.to, t.blend);
}

void Animator::Enter(int state, float blend) {
    // Behaviours cannot change the state from here: a Play() they ask for waits until they return.
    if (state_ >= 0)
        for (auto& b : behaviours_[state_]) b->OnStateExit(*this);
    // Blending starts from the pose shown last, even one halfway through an earlier blend, so an
    // interrupted blend does not jump.
    blendFrom_ = pose_;
    blendTotal_ = blendLeft_ = blend;
    state_ = state;
    time_ = 0;
    fresh_ = true;
    // Code holding an earlier count can tell that a state was entered since, even when it is the
    // same state again.
    ++entries_;
    for (auto& b : behaviours_[state_]) b->OnStateEnter(*this);
}

// Asked after each event, since its handler may have disabled or destroyed the object or asked for
// another state. Any of these ends the remaining events.
bool Animator::StillRunning(uint64_t entries) const {
    return entries_ == entries && pendingPlay_ < 0 && isActiveAndEnabled() && !gameObject().IsDestroyed();
}

void Animator::RunPendingPlays() {
    for (int n = 0; pendingPlay_ >= 0; ++n) {
        // Stops after eight entries in one call and leaves the request waiting. Step skips its
        // remaining stages while a request waits, and the next step takes it up.
        if (n == kMaxEntriesPerTick) {
            Warn(controller_->file() + ":loop", controller_->file() +
                                                    ": states keep playing each other in one tick (" +
                                                    gameObject().name + ")");
            return;
        }
        if (!isActiveAndEnabled()) return;
        int s = pendingPlay_;
        // Cleared before Enter, because a behaviour's exit or enter call may ask for another
        // state, and clearing afterwards would lose that request.
        pendingPlay_ = -1;
        Enter(s, kPlayBlendSeconds);
    }
}

void Animator::Tick(float seconds) {
    Step(SecondsToMicros(std::max(0.0f, seconds)));
}

// At most one transition fires before time moves and one after it, besides any requested plays.
// Each stage checks that the object is still active and no play is waiting, since the stage before
// may have called outside code.
void Animator::Step(int64_t delta) {
    if (!EnsureBound()) return;
    inTick_ = true;
    auto running = [this] { return isActiveAndEnabled() && !gameObject().IsDestroyed(); };
    if (enterPending_) {
        enterPending_ = false;
        for (auto& b : behaviours_[state_]) b->OnStateEnter(*this);
    }
    RunPendingPlays();
    if (running() && pendingPlay_ < 0) {
        // Looked for before time moves, so a trigger set since the last step acts now and the new
        // state receives the whole delta.
        if (const AnimatorTransition* t = FindTransition(false)) Fire(*t);
        RunPendingPlays();
    }
    bool played = false;
    if (running() && pendingPlay_ < 0) {
        uint64_t before = entries_;
        Advance(delta);
        played = entries_ != before || pendingPlay_ >= 0;
        RunPendingPlays();
    }
    // A state an event just played starts from its beginning; exit times wait for the next tick.
    if (running() && !played && pendingPlay_ < 0) {
        // Only transitions with an exit time are considered here, to catch one that this step's
        // time has just reached. The others wait for the next step.
        if (const AnimatorTransition* t = FindTransition(true)) Fire(*t);
        RunPendingPlays();
    }
    // A state requested from OnStateUpdate is entered in the next step, as no pending plays are
    // run after this.
    if (running() && pendingPlay_ < 0)
        for (auto& b : behaviours_[state_]) b->OnStateUpdate(*this);
    // Blends use the step's own time, unaffected by the animator, state or clip speeds.
    UpdatePose(static_cast<float>(delta) / 1e6f);
    inTick_ = false;
    if (rebindPending_) {
        rebindPending_ = false;
        ResetToDefaults();
    }
}

// The speeds of animator, state and clip multiply: 1, 2 and 0.5 play at normal rate. A speed
// parameter multiplies in too, and a negative product is held at 0, so time never runs backward.
void Animator::Advance(int64_t delta) {
    const AnimationClip* clip = clips_[state_];
    const AnimatorState& st = controller_->states()[state_];
    double rate = static_cast<double>(speed) * st.speed * clip->speed;
    if (st.speedParameter >= 0) rate *= values_[st.speedParameter].f;
    rate = std::max(0.0, rate);
    const int64_t a = time_;
    const int64_t b = a + std::llround(static_cast<double>(delta) * rate);
    const bool fresh = fresh_;
    // A stopped state has nothing more to raise, but a newly entered one goes on even at rate 0,
    // so its events at 0 s still fire.
    if (!fresh && b == a) return;
    // Updated before events are raised, so a handler asking for normalizedTime sees this step's
    // time.
    time_ = b;
    fresh_ = false;
    const uint64_t entries = entries_;
    const int64_t length = clip->lengthUs;
    // The span excludes its start and includes its end, so an event on a boundary fires in one
    // step only. A step from 0 to 16667 raises an event at 16667, and the next does not. The start
    // counts only for a state just entered, or events at 0 would be missed.
    auto due = [&](int64_t t) { return (t > a || (fresh && t == a)) && t <= b; };
    if (length <= 0) {
        if (!fresh) return;
        for (const AnimationEvent& e : clip->events) {
            RaiseEvent(e);
            if (!StillRunning(entries)) return;
        }
        return;
    }
    // Time runs on past the end, but events lie within the length, so each fires once per entry.
    if (!clip->loop) {
        for (const AnimationEvent& e : clip->events)
            if (due(e.timeUs)) {
                RaiseEvent(e);
                if (!StillRunning(entries)) return;
            }
        return;
    }
    // Each pass of a looping clip raises its events once.
    int64_t first = a / length, last = b / length;
    if (last - first >= kMaxLoopsPerTick) {
        Warn(controller_->file() + ":fastloop:" + st.name,
             controller_->file() + ": state \"" + st.name + "\" loops more than " +
                 std::to_string(kMaxLoopsPerTick) + " times a tick; only the last passes raise events");
        // Keeps exactly the last 32 passes: for passes 0 to 40 it starts at 9.
        first = last - kMaxLoopsPerTick + 1;
    }
    for (int64_t k = first; k <= last; ++k)
        for (const AnimationEvent& e : clip->events)
            if (due(k * length + e.timeUs)) {
                RaiseEvent(e);
                if (!StillRunning(entries)) return;
            }
}

void Animator::RaiseEvent(const AnimationEvent& e) {
    // Works on a copy, because the clip's event stores only a path. The object is looked up at
    // each firing, so it reflects the scene at that moment.
    OpArg arg = e.arg;
    if (e.objectArg) {
        SceneObject* target = e.objectPath == "."           ? &gameObject()
                              : e.objectPath.front() == '/' ? engine().Find(e.objectPath)
                                                            : gameObject().Find(e.objectPath);
        arg.value = Handle<SceneObject>(target);
    }
    // A result of 0 means no component took the operation, which usually points to a misspelt
    // event name or a missing component.
    if (engine().registry().CallOperation(gameObject(), e.name, arg) == 0)
        Warn("event:" + e.name, controller_->file() + ": animation event \"" + e.name + "\" of state \"" +
                                    controller_->states()[state_].name + "\" reached no component on \"" +
                                    gameObject().name + "\"");
}

void Animator::UpdatePose(float seconds) {
    if (!controller_ || state_ < 0) return;
    const AnimationClip* clip = clips_[state_];
    float t = 1.0f;
    if (clip->lengthUs > 0) {
        // A looping clip wraps, so 3 s into 1.2 s shows progress 0.5; any other holds its last
        // pose. A clip of no length shows its pose at progress 1.
        int64_t inPass = clip->loop ? time_ % clip->lengthUs : std::min(time_, clip->lengthUs);
        t = static_cast<float>(static_cast<double>(inPass) / static_cast<double>(clip->lengthUs));
    }
    Pose target = clip->Sample(t);
    if (blendLeft_ > 0.0f && blendTotal_ > 0.0f) {
        // Reduced before mixing, so the first step already shows some of the new state: a 0.1 s
        // blend after 0.016 s has 0.084 s left and weighs the target at 0.16.
        blendLeft_ = std::max(0.0f, blendLeft_ - seconds);
        pose_ = Pose::Lerp(blendFrom_, target, 1.0f - blendLeft_ / blendTotal_);
    } else {
        pose_ = target;
    }
}

}  // namespace platform
