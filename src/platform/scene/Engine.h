// The engine: owns the scene tree, the clock, the random stream, routines, input, content, the store and
// the services, and runs one fixed tick in the frame order every subsystem relies on.
#pragma once

#include "platform/input/InputCommand.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Advertising.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class ContentLibrary;
class ContentRegistry;
class SettingsStore;
class Services;
class DebugLog;

// The tick's phases, in order. Systems hook the ones they need.
enum class TickPhase {
    Input,          // the input command has been set
    PhysicsStep,    // once per physics step: sync, simulate, write back, contact events
    AfterUpdate,    // after Update and the routines' phase
    Agents,         // navigation agents
    Animators,      // animator states, behaviours and animation events
    Tweens,
    LateTick,       // after deferred destroys and scene loads; before drawing
};

// An engine subsystem (physics, navigation, animators, tweens, audio, canvas) run at fixed phases.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnPhase(Engine& engine, TickPhase phase) = 0;
    // A scene is about to be unloaded (its objects are still alive).
    virtual void OnSceneUnloading(Engine& /*engine*/, Scene& /*scene*/) {}
};

struct EngineOptions {
    std::filesystem::path dataDir;     // settings.json, events.jsonl, debug.log; empty: no files
    std::filesystem::path contentDir;  // content/ folder; empty: no content
    uint64_t seed = 1;
    bool headless = true;
    AdNetworkSettings ads;  // how the local advertising network fills and how fast it answers
};

using SceneBuilder = std::function<void(Engine&, Scene&)>;

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process that game code reaches through the static facades.
    static Engine* Current();

    const EngineOptions& options() const { return options_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    SettingsStore& store() { return *store_; }
    Services& services() { return *services_; }
    DebugLog& log() { return *log_; }
    ContentRegistry& registry() { return *registry_; }
    ContentLibrary& content() { return *content_; }

    // Input: the command the current tick runs with. A tick spends its events (presses, pointers, taps,
    // look); held buttons and the joystick stay until the next command.
    const InputCommand& input() const { return input_; }
    void SetInput(InputCommand command) { input_ = std::move(command); }

    // Systems, created once and run in the order added.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systemsByType_[std::type_index(typeid(T))] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* system() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // One fixed tick of 1/60 s.
    void Tick();
    // Ticks until `seconds` of real game time have passed, or `stop` says so.
    void RunFor(double seconds, const std::function<bool()>& stop = {});

    // Objects. A deferred object (and its subtree) gets no callbacks until Awaken(), so a builder can fill
    // every field first.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr, bool deferAwake = false);
    void Awaken(SceneObject& root);
    // At the end of the tick (the next one when called between ticks); handles empty from then on.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(SceneObject* root);  // moves a root into the scene that survives loads
    uint64_t NextObjectId() { return ++lastObjectId_; }

    // Searches skip inactive objects unless asked; results come in hierarchy order.
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitObjects(includeInactive, [&](SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitObjects(includeInactive, [&](SceneObject& o) {
            for (auto* c : o.GetComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    // Visits every object of every loaded scene in hierarchy order until `visit` returns false.
    void VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const;

    // Scenes, known by build index and name.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // Synchronous: at the end of the tick; asynchronous: at the end of the next one. The last request wins.
    void LoadScene(int buildIndex, bool async = false);
    void LoadScene(const std::string& name, bool async = false);
    bool HasPendingSceneLoad() const { return pendingLoad_.has_value(); }
    Scene* activeScene() const { return activeScene_; }
    Scene& persistentScene() { return *persistent_; }
    // Called after a scene has been loaded and its objects awoken.
    void OnSceneLoaded(std::function<void(Scene&)> listener) { sceneLoaded_.push_back(std::move(listener)); }
    int sceneLoadCount() const { return sceneLoads_; }

    // Pause and resume of the app (window focus, phone suspend): tells every component, then flushes the store.
    void SetApplicationPaused(bool paused);
    // Quit: flushes the store.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Internal, for SceneObject and Component.
    void ObjectActivationChanged(SceneObject& object, bool nowActive);
    void ComponentEnabledChanged(Component& component);
    void ComponentAttached(Component& component);
    void HierarchyChanged() { updateListDirty_ = true; }
    // Activation alone never changes what the tick lists hold (inactive components stay listed and are
    // skipped): only an object queued for destruction since the last rebuild would leave them.
    void ActivationChanged() {
        if (destroyedSinceRebuild_) updateListDirty_ = true;
    }

private:
    struct PendingLoad {
        int buildIndex;
        int ticksLeft;
    };
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };

    void RunPhase(TickPhase phase);
    void RunPendingStarts();
    void RunUpdates();
    void FlushDestroys();
    void DoSceneLoad(int buildIndex);
    void DestroyNow(SceneObject* object);
    void AwakenSubtree(SceneObject& object);
    void Enable(Component& c);
    void Disable(Component& c);
    void RebuildUpdateList();
    void ListSubtree(SceneObject& o);
    void VisitSubtree(SceneObject& o, bool includeInactive, const std::function<bool(SceneObject&)>& visit,
                      bool& go) const;

    EngineOptions options_;
    Clock clock_;
    Random random_;
    Scheduler scheduler_;
    InputCommand input_;
    std::unique_ptr<DebugLog> log_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<ContentRegistry> registry_;
    std::unique_ptr<ContentLibrary> content_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;

    std::vector<std::unique_ptr<SceneObject>> objects_;  // every live object, in creation order
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    Scene* activeScene_ = nullptr;
    std::unordered_map<int, SceneEntry> sceneTable_;
    std::optional<PendingLoad> pendingLoad_;
    std::vector<std::function<void(Scene&)>> sceneLoaded_;
    int sceneLoads_ = 0;

    std::vector<Handle<Component>> pendingStarts_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    // Components whose type has an Update (FixedUpdate), in hierarchy order, inactive ones included: a
    // component switched on earlier in the same loop is called at its place like any other.
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedUpdateList_;
    bool updateListDirty_ = true;
    bool destroyedSinceRebuild_ = false;
    uint64_t lastObjectId_ = 0;
    bool quitRequested_ = false;
    bool inTick_ = false;
    Engine* previousCurrent_ = nullptr;
};

}  // namespace platform
