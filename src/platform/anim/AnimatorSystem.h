// The engine system behind animators: ticks every animator on an active object in creation order in the
// animator phase, loads and caches controllers and overrides, makes state behaviours by name, and checks
// the animator content.
#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorOverride.h"
#include "platform/anim/StateBehaviour.h"
#include "platform/scene/Engine.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Animator;
class ContentLibrary;

class AnimatorSystem : public EngineSystem {
  public:
    explicit AnimatorSystem(Engine& engine) : engine_(engine) {}

    void OnPhase(Engine& engine, TickPhase phase) override;
    Engine& engine() const { return engine_; }

    // content/animators/<name>.json, read once. Null when missing or broken: the errors go to `errors`
    // when given, and to the log the first time.
    std::shared_ptr<const AnimatorController> Controller(const std::string& name,
                                                         std::vector<std::string>* errors = nullptr);
    // content/animators/overrides/<name>.json, likewise.
    std::shared_ptr<const AnimatorOverride> Override(const std::string& name,
                                                     std::vector<std::string>* errors = nullptr);
    // Controllers and overrides described in code (tests, tools), in the file format; they take the
    // place of a file of that name. Returns the errors.
    std::vector<std::string> AddController(const std::string& name, const json& description);
    std::vector<std::string> AddOverride(const std::string& name, const json& description);

    // State behaviours by the name controllers use.
    using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;
    void RegisterBehaviour(const std::string& name, BehaviourFactory create);
    template <class T>
    void RegisterBehaviour(const std::string& name) {
        RegisterBehaviour(name, [] { return std::make_unique<T>(); });
    }
    bool HasBehaviour(const std::string& name) const { return behaviours_.count(name) != 0; }
    // A new behaviour with its fields read, or null (and a message) when the type is unknown.
    std::unique_ptr<StateBehaviour> MakeBehaviour(const StateBehaviourDesc& desc, const std::string& file,
                                                  std::vector<std::string>& errors) const;

    // Logs `text` as a warning the first time `key` comes up in this engine.
    void WarnOnce(const std::string& key, const std::string& text);

    // The content check: every controller and override of the content folder loads, every event names an
    // operation some component type has, every behaviour is registered, every override key names a clip
    // or state of its controller.
    void CheckContent(ContentLibrary& library, std::vector<std::string>& errors);

    // Called by an animator when it first wakes up.
    void Register(Animator& animator);
    size_t animatorCount() const { return animators_.size() + joining_.size(); }

  private:
    struct Entry {
        Handle<Animator> animator;
        uint64_t objectId;
        size_t componentIndex;
    };
    template <class T>
    struct Cached {
        std::shared_ptr<const T> asset;
        std::vector<std::string> errors;
    };

    void Join();
    void CheckEvents(const AnimationClip& clip, const std::string& file,
                     std::vector<std::string>& errors) const;

    Engine& engine_;
    std::map<std::string, Cached<AnimatorController>, std::less<>> controllers_;
    std::map<std::string, Cached<AnimatorOverride>, std::less<>> overrides_;
    std::map<std::string, BehaviourFactory, std::less<>> behaviours_;
    std::set<std::string, std::less<>> warned_;
    std::vector<Entry> animators_;  // by object creation order, then component order
    std::vector<Entry> joining_;    // woken during the animator phase: they start next tick
    bool ticking_ = false;
};

}  // namespace platform
