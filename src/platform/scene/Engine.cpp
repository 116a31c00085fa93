// The engine's tick, the object lifecycle, searches and scene loading.
#include "platform/scene/Engine.h"

#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/scene/SceneEvent.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>

namespace platform {

namespace {
// Drives the simulation: `Tick` advances the clock, then runs physics steps, pending starts,
// updates, due routines and the later system phases, and ends with queued destruction and any
// pending scene load. Objects are owned by `objects_`, while scenes and parents hold plain
// pointers to them. Creation, activation and destruction keep per-component flags, so that Awake
// and Start run once and OnEnable and OnDisable alternate. Destroying an object or loading a scene
// during a tick just records a request, which is carried out after the callbacks have returned.
// This pointer names the engine constructed last and is put back when that engine goes.
Engine* gCurrent = nullptr;

// An empty directory gives an empty path, not a bare file name that would land in the working
// directory. With "data" and "debug.log" the result is data/debug.log.
std::filesystem::path InData(const std::filesystem::path& dir, const char* file) {
    return dir.empty() ? std::filesystem::path() : dir / file;
}
}  // namespace

Engine* Engine::Current() { return gCurrent; }

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), random_(options_.seed), scheduler_(clock_) {
    // Engines nest: each remembers the one before it and restores it on destruction, so they must
    // be destroyed in reverse order of construction.
    previousCurrent_ = gCurrent;
    gCurrent = this;
    if (!options_.dataDir.empty()) {
        // The overload taking an error code is used so that a directory that cannot be made does
        // not throw out of the constructor.
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
    }
    // The log comes before the store and the services, since both are given access to it.
    log_ = std::make_unique<DebugLog>(InData(options_.dataDir, "debug.log"));
    log_->clock = [this] { return clock_.time(); };
    store_ = std::make_unique<SettingsStore>(InData(options_.dataDir, "settings.json"),
                                             [this](const std::string& w) { log_->Warning(w); });
    services_ = std::make_unique<Services>(options_.dataDir, log_.get(), options_.headless);
    services_->events().clock = [this] { return clock_.time(); };
    services_->SetRealClock([this] { return clock_.realNow(); });
    if (auto* ads = services_->localAds()) ads->Configure(options_.ads);
    registry_ = std::make_unique<ContentRegistry>();
    RegisterSceneEvent(*registry_);
    content_ = std::make_unique<ContentLibrary>(*this, options_.contentDir);
    // Both scenes exist before any load, so objects can be created and searched for straight away.
    // Neither comes from the scene table, hence the index -1.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    active_ = std::make_unique<Scene>("Untitled", -1);
    activeScene_ = active_.get();
}

Engine::~Engine() {
    // Objects leave every system before the systems go.
    std::vector<SceneObject*> roots = active_->roots_;
    // The roots are gathered in a separate vector because `DestroyNow` erases each one from its
    // scene's own list.
    for (auto* r : persistent_->roots_) roots.push_back(r);
    for (auto* r : roots) DestroyNow(r);
    objects_.clear();
    // The components' routines and calls ended in `DestroyNow`; this ends the ones that belong to
    // nobody.
    scheduler_.Clear();
    systems_.clear();
    // Saving after the OnDestroy callbacks includes whatever they stored.
    if (store_) store_->Save();
    gCurrent = previousCurrent_;
}

void Engine::RunPhase(TickPhase phase) {
    for (auto& s : systems_) s->OnPhase(*this, phase);
}

void Engine::Tick() {
    inTick_ = true;
    clock_.Advance();
    // The advertising network answers first in a tick, so whatever the game asks of it from here on (a
    // button pressed in this tick's input) is answered in a later tick.
    services_->ads().Tick(clock_.frameCount(), clock_.realNow());
    RunPhase(TickPhase::Input);

    // A tick may hold several steps or none. With two, the sequence FixedUpdate, PhysicsStep
    // phase, routine resumption runs twice before the first Update.
    int steps = clock_.TakePhysicsSteps();
    for (int i = 0; i < steps; ++i) {
        // Checked in each step, because callbacks of the previous step may have created or removed
        // objects.
        if (updateListDirty_) RebuildUpdateList();
        for (size_t k = 0; k < fixedUpdateList_.size(); ++k) {
            Component* c = fixedUpdateList_[k];
            // `started_` keeps FixedUpdate from running before Start. Starts come after the steps,
            // so a component started in this tick gets its first FixedUpdate in a later one.
            if (c->started_ && c->enabled_ && c->IsAlive() && c->owner_->activeInHierarchy_) c->FixedUpdate();
        }
        RunPhase(TickPhase::PhysicsStep);
        scheduler_.ResumeAfterPhysicsStep();
    }

    // Starts come before updates, so a component started here can also receive its first Update in
    // this tick.
    RunPendingStarts();
    RunUpdates();
    scheduler_.ResumeDue();
    RunPhase(TickPhase::AfterUpdate);
    RunPhase(TickPhase::Agents);
    RunPhase(TickPhase::Animators);
    RunPhase(TickPhase::Tweens);
    // Destruction waits until the update lists and the phases above are done with their pointers,
    // and precedes a scene load so that the load does not begin with old requests.
    FlushDestroys();

    // A synchronous request has 0 ticks left and loads now. An asynchronous one has 1: this tick
    // lowers it to 0 and the next tick loads.
    if (pendingLoad_) {
        if (pendingLoad_->ticksLeft > 0) {
            --pendingLoad_->ticksLeft;
        } else {
            int index = pendingLoad_->buildIndex;
            // The request is cleared before loading, so a `LoadScene` made by the builder or an
            // Awake is kept as a new request for a later tick.
            pendingLoad_.reset();
            DoSceneLoad(index);
        }
    }
    RunPhase(TickPhase::LateTick);
    // What happened in this tick's command (presses, taps, look turns) is spent; held state stays.
    input_.pressed = 0;
    input_.look = glm::vec2(0.0f);
    input_.pointers.clear();
    input_.uiClicks.clear();
    input_.keys.clear();
    inTick_ = false;
}

// The deadline is measured on the engine's clock. `stop` is asked after each tick, so a condition
// that already holds on entry still lets one tick run; zero or negative seconds run none.
void Engine::RunFor(double seconds, const std::function<bool()>& stop) {
    Micros end = clock_.realNow() + SecondsToMicros(seconds);
    while (clock_.realNow() < end && !quitRequested_) {
        Tick();
        if (stop && stop()) break;
    }
}

void Engine::RunPendingStarts() {
    std::vector<Handle<Component>> batch;
    // Swapping the queue out lets Start enable other components safely: they join the emptied
    // queue and start in the next tick.
    batch.swap(pendingStarts_);
    for (auto& h : batch) {
        Component* c = h.Get();
        if (!c) continue;
        // Cleared before the checks below, so that a component skipped for being inactive can be
        // queued again by `Enable`.
        c->startQueued_ = false;
        if (c->started_ || c->owner_->IsDestroyed()) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when it next becomes active
        // Set before the call, so that a component switching itself off and on inside Start is not
        // queued a second time.
        c->started_ = true;
        c->Start();
    }
}

// Lists parents before children and components in their stored order, which fixes the order of
// updates. Inactive objects and disabled components are listed too and filtered when called, so
// switching them on or off needs no rebuild.
void Engine::ListSubtree(SceneObject& o) {
    if (o.destroyQueued_ || !o.IsAlive()) return;
    for (auto& c : o.components_) {
        if (c->callbacks_ & kHasUpdate) updateList_.push_back(c.get());
        if (c->callbacks_ & kHasFixedUpdate) fixedUpdateList_.push_back(c.get());
    }
    for (size_t i = 0; i < o.childView_.size(); ++i) ListSubtree(*o.childView_[i]);
}

void Engine::RebuildUpdateList() {
    updateList_.clear();
    fixedUpdateList_.clear();
    // Persistent objects come first, so they update before those of the active scene.
    for (Scene* s : {persistent_.get(), active_.get()})
        for (size_t i = 0; i < s->roots_.size(); ++i) ListSubtree(*s->roots_[i]);
    updateListDirty_ = false;
    destroyedSinceRebuild_ = false;
}

void Engine::RunUpdates() {
    if (updateListDirty_) RebuildUpdateList();
    // Objects created during Update wait for the next tick; destroyed ones stay in memory until the end of
    // the tick, so the list's pointers stay valid.
    for (size_t k = 0, n = updateList_.size(); k < n && k < updateList_.size(); ++k) {
        Component* c = updateList_[k];
        // Tested at the moment of the call, because an earlier Update may have disabled,
        // deactivated or destroyed this component; it is then skipped in the same tick.
        if (c->started_ && c->enabled_ && c->IsAlive() && c->owner_->activeInHierarchy_ &&
            !c->owner_->destroyQueued_)
            c->Update();
    }
}

// Creates an object under `parent`, or as a root of the active scene when it is null. `born_` says
// whether components attached later wake at once. With `deferAwake` they stay silent until
// `Awaken`, so a whole tree can be assembled before its first callback.
SceneObject* Engine::CreateObject(std::string name, SceneObject* parent, bool deferAwake) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    raw->parent_ = parent;
    raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    if (parent) {
        raw->scene_ = parent->scene_;
        parent->childView_.push_back(raw);
        // A child of an unborn parent is unborn as well, even without `deferAwake`, so it wakes
        // together with the tree being built.
        raw->born_ = parent->born_ && !deferAwake;
    } else {
        raw->scene_ = activeScene_;
        activeScene_->roots_.push_back(raw);
        raw->born_ = !deferAwake;
    }
    updateListDirty_ = true;
    return raw;
}

void Engine::Awaken(SceneObject& root) {
    // The whole subtree is marked born before the first callback, so a component that an Awake
    // adds anywhere in it wakes at once.
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->born_ = true;
        for (auto* c : o->childView_) stack.push_back(c);
    }
    // An inactive root gets no callbacks here; they come when it is activated.
    if (root.activeInHierarchy()) AwakenSubtree(root);
    updateListDirty_ = true;
}

// Each component gets Awake and then OnEnable before the next component is reached, and an object
// comes before its children. Reactivation uses the same walk: `awoken_` prevents a second Awake
// while OnEnable runs again. An object switched off itself cuts off its whole branch.
void Engine::AwakenSubtree(SceneObject& object) {
    if (!object.activeSelf_ || object.destroyQueued_) return;
    // Callbacks may add components or children: walk by index, re-reading sizes.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (object.destroyQueued_) return;  // its Awake removed it
        // Read again after Awake, which may have disabled the component or deactivated the object.
        if (c->enabled_ && object.activeInHierarchy()) Enable(*c);
    }
    for (size_t i = 0; i < object.childView_.size(); ++i) AwakenSubtree(*object.childView_[i]);
}

void Engine::Enable(Component& c) {
    if (c.enabledCalled_) return;
    // Set before the callback, so that a nested attempt to enable the component during OnEnable
    // does nothing.
    c.enabledCalled_ = true;
    c.OnEnable();
    // Switching on, off and on again before the next tick leaves one queue entry. If OnEnable
    // disables its own component, the entry is still made and `RunPendingStarts` passes over it.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

// A component whose OnEnable has not run gets no OnDisable. Routines and delayed calls are
// untouched here, so disabling a single component leaves them running.
void Engine::Disable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Engine::ComponentAttached(Component& c) {
    // Marked even if the component does not wake yet, because the update lists also hold
    // components of inactive objects.
    updateListDirty_ = true;
    SceneObject& o = *c.owner_;
    // On an unborn or inactive object Awake is left to `AwakenSubtree`, when the object is
    // awakened or activated.
    if (!o.born_ || !o.activeInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && o.activeInHierarchy() && !o.destroyQueued_) Enable(c);
}

void Engine::ComponentEnabledChanged(Component& c) {
    SceneObject& o = *c.owner_;
    if (!o.born_ || !o.activeInHierarchy()) return;
    if (c.enabled_) {
        // Happens when one component's Awake enables a sibling that the walk in `AwakenSubtree`
        // has not reached. It wakes here first, and the flags make the walk pass over it
        // afterwards.
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        Enable(c);
    } else {
        Disable(c);
    }
}

void Engine::ObjectActivationChanged(SceneObject& object, bool nowActive) {
    if (nowActive) {
        AwakenSubtree(object);
        return;
    }
    // Becoming inactive: every component that was enabled is disabled, and its routines end.
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        // Children are pushed in reverse so that they are popped in order. A child that is
        // switched off itself was already inactive, so its branch is left out.
        for (auto it = o->childView_.rbegin(); it != o->childView_.rend(); ++it)
            if ((*it)->activeSelf_) stack.push_back(*it);
    }
    for (SceneObject* o : order)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            Disable(*c);
            // Done for disabled components as well, since their routines outlive disabling.
            // Delayed calls are not cancelled by deactivation.
            scheduler_.StopAllOf(c);
        }
}

// Only queues the object: it stays alive until the flush at the end of the tick, though searches
// already skip it. A null, dead or already queued object is ignored.
void Engine::Destroy(SceneObject* object) {
    if (!object || object->destroyQueued_ || !object->IsAlive()) return;
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
    destroyedSinceRebuild_ = true;
}

void Engine::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    // Components carry no queued flag, so the queue itself is searched to keep out duplicates.
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), component) !=
        componentDestroyQueue_.end())
        return;
    componentDestroyQueue_.push_back(component);
}

void Engine::FlushDestroys() {
    bool any = false;
    // OnDestroy may request more destruction, so rounds repeat until both queues are empty. Each
    // round swaps the queues out first, so new requests do not alter the list being walked.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        any = true;
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            if (!c->IsAlive()) continue;
            SceneObject& o = *c->owner_;
            Disable(*c);
            scheduler_.StopAllOf(c);
            scheduler_.CancelCalls(c);
            if (c->awoken_) c->OnDestroy();
            auto& list = o.components_;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                // Taken out of the list before it is freed, so its destructor runs when the object
                // no longer lists it.
                std::unique_ptr<Component> doomed = std::move(*it);
                list.erase(it);
                doomed.reset();
            }
            updateListDirty_ = true;
        }
        std::vector<SceneObject*> objs;
        objs.swap(destroyQueue_);
        // If a parent and its child were both queued, destroying the parent marks the child dead,
        // and the child is skipped here.
        for (SceneObject* o : objs)
            if (o->IsAlive()) DestroyNow(o);
    }
    if (any) {
        // Dead objects are freed after the last round, so object pointers queued in between can
        // still be asked whether they are alive.
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& p) { return !p->IsAlive(); }),
                       objects_.end());
    }
}

void Engine::DestroyNow(SceneObject* object) {
    // Callbacks first (children before parents' removal, depth-first), memory freed with the batch.
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto it = o->childView_.rbegin(); it != o->childView_.rend(); ++it) stack.push_back(*it);
    }
    for (SceneObject* o : order) {
        // Keeps `Destroy` from queueing the object again from its own callbacks.
        o->destroyQueued_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            Disable(*c);
            scheduler_.StopAllOf(c);
            scheduler_.CancelCalls(c);
            // A component that never woke gets no OnDestroy.
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Only the top object is unlinked. Its descendants keep their links to one another, as they
    // die together.
    if (object->parent_) {
        auto& siblings = object->parent_->childView_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    } else if (object->scene_) {
        auto& roots = object->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
    // Marked after the last callback, so that during OnDestroy the whole subtree still counts as
    // alive and linked.
    for (SceneObject* o : order) {
        for (auto& c : o->components_) c->MarkDead();
        o->MarkDead();
    }
    updateListDirty_ = true;
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // The whole tree moves even when a child is given, because a scene lists roots and a child
    // goes with its root.
    SceneObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    if (root->scene_) {
        // Left in the old scene's list, the root would be destroyed by the next load.
        auto& roots = root->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    persistent_->roots_.push_back(root);
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Each object's scene must follow: `CreateObject` copies it to new children, and
        // `DestroyNow` uses it to find the list holding a root.
        o->scene_ = persistent_.get();
        for (auto* c : o->childView_) stack.push_back(c);
    }
    updateListDirty_ = true;
}

// Walks depth-first, parents before children. `go` is shared by the whole recursion, so a visitor
// returning false ends the entire search, not just this branch.
void Engine::VisitSubtree(SceneObject& o, bool includeInactive, const std::function<bool(SceneObject&)>& visit,
                          bool& go) const {
    if (!go || o.destroyQueued_ || !o.IsAlive()) return;
    // The object's own switch is enough, because the walk starts at a root and an inactive
    // ancestor has already cut the branch off.
    if (!includeInactive && !o.activeSelf_) return;
    if (!visit(o)) {
        go = false;
        return;
    }
    for (size_t i = 0; i < o.childView_.size() && go; ++i) VisitSubtree(*o.childView_[i], includeInactive, visit, go);
}

void Engine::VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const {
    bool go = true;
    for (Scene* s : {persistent_.get(), active_.get()})
        for (size_t i = 0; i < s->roots_.size() && go; ++i) VisitSubtree(*s->roots_[i], includeInactive, visit, go);
}

// A name containing a slash is a path from a root; any other is matched against active objects at
// every depth, and the first in visiting order wins. "/Canvas/Panel/Title" looks for roots named
// Canvas and asks them for "Panel/Title".
SceneObject* Engine::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (Scene* s : {persistent_.get(), active_.get()})
            for (auto* r : s->roots_) {
                if (r->name != rootName || r->destroyQueued_) continue;
                SceneObject* found = r->Find(rest);
                // An inactive match is passed over and the next root of the same name is tried, so
                // both forms of search return active objects only.
                if (found && found->activeInHierarchy()) return found;
            }
        return nullptr;
    }
    SceneObject* found = nullptr;
    VisitObjects(false, [&](SceneObject& o) {
        if (o.name == nameOrPath) found = &o;
        return found == nullptr;
    });
    return found;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    VisitObjects(false, [&](SceneObject& o) {
        if (o.tag == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

// The visitor always returns true, so the walk covers both scenes and gathers each active match,
// persistent ones first.
std::vector<SceneObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    VisitObjects(false, [&](SceneObject& o) {
        if (o.tag == tag) out.push_back(&o);
        return true;
    });
    return out;
}

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its earlier scene.
    sceneTable_[buildIndex] = {std::move(name), std::move(builder)};
}

void Engine::LoadScene(int buildIndex, bool async) {
    if (!sceneTable_.count(buildIndex)) {
        log_->Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // A synchronous load happens at the end of this tick (the next one when asked between ticks), so
    // nothing is torn down under a running callback; an asynchronous one a tick later.
    pendingLoad_ = PendingLoad{buildIndex, async ? 1 : 0};
}

void Engine::LoadScene(const std::string& name, bool async) {
    for (auto& [index, entry] : sceneTable_)
        if (entry.name == name) return LoadScene(index, async);
    log_->Error("LoadScene: no scene named \"" + name + "\"");
}

void Engine::DoSceneLoad(int buildIndex) {
    auto it = sceneTable_.find(buildIndex);
    if (it == sceneTable_.end()) return;
    store_->Save();
    // Systems are told while the leaving objects are still alive and linked.
    for (auto& s : systems_) s->OnSceneUnloading(*this, *active_);
    // A copy, because `DestroyNow` erases from the scene's list. Persistent objects are not in it
    // and survive.
    std::vector<SceneObject*> roots = active_->roots_;
    for (auto* r : roots) DestroyNow(r);
    // A leaving object's OnDestroy may have queued the destruction of another leaving object (a child it
    // made): the queues must not keep what is freed here.
    std::erase_if(destroyQueue_, [](SceneObject* o) { return !o->IsAlive(); });
    std::erase_if(componentDestroyQueue_, [](Component* c) { return !c->IsAlive(); });
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& p) { return !p->IsAlive(); }),
                   objects_.end());
    // Handles of components that died before their Start are dropped from the queue.
    pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), [](auto& h) { return !h; }),
                         pendingStarts_.end());
    // This frees the old scene, so it must follow the destruction above, which edits that scene's
    // root list. `activeScene_` is set again at once, since the builder creates its roots through
    // it.
    active_ = std::make_unique<Scene>(it->second.name, buildIndex);
    activeScene_ = active_.get();
    log_->Info("scene loaded: " + it->second.name);
    if (it->second.builder) it->second.builder(*this, *active_);
    // Copied because an Awake may add roots. Those, like roots the builder created without
    // deferring, are already born and are not awakened again.
    std::vector<SceneObject*> fresh = active_->roots_;
    for (auto* r : fresh)
        if (!r->born_) Awaken(*r);
    ++sceneLoads_;
    updateListDirty_ = true;
    // Listeners run after Awake and OnEnable of the new objects but before their Start, which
    // waits for the next tick.
    for (auto& l : sceneLoaded_) l(*active_);
}

void Engine::SetApplicationPaused(bool paused) {
    VisitObjects(false, [paused](SceneObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i)
            if (o.components_[i]->isActiveAndEnabled()) o.components_[i]->OnApplicationPause(paused);
        return true;
    });
    // Saved after the callbacks, so settings they change on pausing are included.
    if (paused) store_->Save();
}

// Does not interrupt the current tick: `RunFor` sees the flag before beginning another.
void Engine::Quit() {
    store_->Save();
    quitRequested_ = true;
}

}  // namespace platform
