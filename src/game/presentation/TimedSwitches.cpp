// The small switches.
#include "presentation/TimedSwitches.h"

#include "core/Constant.h"

#include "platform/nav/NavMeshSystem.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"

namespace tabby {

// Small independent components that react to activation, a scene load, a timer, a key or a scene
// operation by switching something on or off or changing a value. Waiting is done by a delayed
// call or a routine. What they act on is mostly held by handles, tested before use, so a missing
// object is skipped or logged.
void DestroyWithDelay::OnEnable() {
    Invoke([this] { Destroywithwait(); }, waitToDestroy);
}
// Switches the object off without destroying it, so activating it again starts another wait
// through OnEnable.
void DestroyWithDelay::Destroywithwait() {
    gameObject().SetActive(false);
}
void DestroyWithDelay::Register(platform::ContentRegistry& r) {
    r.Register<DestroyWithDelay>("DestroyWithDelay")
        .Field("waitToDestroy", &DestroyWithDelay::waitToDestroy)
        .Op("Destroywithwait", &DestroyWithDelay::Destroywithwait);
}

void EnableDisableInvoke::OnEnable() {
    onEnable.Invoke();
}
void EnableDisableInvoke::OnDisable() {
    onDisable.Invoke();
}
void EnableDisableInvoke::Register(platform::ContentRegistry& r) {
    r.Register<EnableDisableInvoke>("EnableDisableInvoke")
        .Field("onEnable", &EnableDisableInvoke::onEnable)
        .Field("onDisable", &EnableDisableInvoke::onDisable)
        .Field("delayEnable", &EnableDisableInvoke::delayEnable)
        .Field("delayDisbale", &EnableDisableInvoke::delayDisbale);
}

void MakeLiveObjects::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
    // Listeners cannot be taken back, so the flag makes sure this component adds one at most; a
    // second would wake the same objects twice.
    if (listening_) return;
    listening_ = true;
    // The engine keeps its listeners for good: this one goes quiet once the component is gone.
    platform::Handle<MakeLiveObjects> self(this);
    engine().OnSceneLoaded([self](platform::Scene& scene) {
        // Two tests: the component must still exist, and it must be active and enabled, so a
        // disabled one ignores scene loads.
        if (auto* s = self.Get(); s && s->isActiveAndEnabled()) s->SceneLoaded(scene.name());
    });
}
void MakeLiveObjects::SceneLoaded(const std::string& name) {
    for (auto& entry : objectsToEnableBySpecificScenes) {
        if (entry.sceneName != name) continue;
        // Empty handles are passed over, and objects already switched on are not activated a
        // second time.
        for (auto& o : entry.objectsOnEnableOnScene)
            if (o && !o->activeSelf()) o->SetActive(true);
        // The first entry with the name ends the search, so a second entry for the same scene has
        // no effect.
        return;
    }
}
void MakeLiveObjects::Register(platform::ContentRegistry& r) {
    r.Register<MakeLiveObjects>("MakeLiveObjects")
        .Field("objectsToEnableBySpecificScenes", &MakeLiveObjects::objectsToEnableBySpecificScenes);
}

void PlayAnimationAfterInterval::Start() {
    // An animator set in the scene wins; otherwise the one on this object is used, if there is
    // one.
    if (!animator) animator = gameObject().GetComponent<platform::Animator>();
    StartRoutine(Loop());
}
platform::Routine PlayAnimationAfterInterval::Loop() {
    for (;;) {
        // The wait comes first, so with the default 10 s the first trigger falls at 10 s and the
        // following ones 11.2 s apart, the rest included.
        co_await platform::WaitSeconds(intervalTime);
        // Looked up again every round, so an animator lost later brings a warning and the loop
        // carries on. The warning's key holds the object's name, so objects sharing a name share
        // one warning.
        if (auto* a = animator.Get())
            a->SetTrigger("Play");
        else
            engine().log().WarnOnce("interval-animator:" + gameObject().name,
                                    gameObject().name + ": no animator to replay");
        co_await platform::WaitSeconds(kRestSeconds);
    }
}
void PlayAnimationAfterInterval::Register(platform::ContentRegistry& r) {
    using P = PlayAnimationAfterInterval;
    r.Register<P>("PlayAnimationAfterInterval")
        .Field("isHintButton", &P::isHintButton)
        .Field("animator", &P::animator)
        .Field("intervalTime", &P::intervalTime);
}

void TimelineSpeed::Update() {
    // Written every frame, so a new playbackSpeed takes effect at the next Update and a speed set
    // elsewhere is overwritten.
    if (auto* d = playableDirector.Get()) d->speed = playbackSpeed;
}
void TimelineSpeed::Register(platform::ContentRegistry& r) {
    r.Register<TimelineSpeed>("TimelineSpeed")
        .Field("playableDirector", &TimelineSpeed::playableDirector)
        .Field("playbackSpeed", &TimelineSpeed::playbackSpeed);
}

void EnvelopCutSceneWorking::Start() {
    if (auto* e = effect.Get())
        e->SetEnabled(true);
    else
        engine().log().Warning(gameObject().name + ": no highlight to light");
}
void EnvelopCutSceneWorking::Register(platform::ContentRegistry& r) {
    r.Register<EnvelopCutSceneWorking>("EnvelopCutSceneWorking")
        .Field("effect", &EnvelopCutSceneWorking::effect);
}

void RuntimeNavMeshBaker::Update() {
    if (engine().input().KeyPressed("B")) BakeNavMeshAtRuntime();
}
void RuntimeNavMeshBaker::BakeNavMeshAtRuntime() {
    StartRoutine(Bake());
}
// The order matters: the objects go off, a frame passes, the mesh is rebuilt while they are off,
// another frame passes and they come back.
platform::Routine RuntimeNavMeshBaker::Bake() {
    for (auto& o : objectsToDisable)
        if (o) o->SetActive(false);
    co_await platform::NextFrame();
    // With no navigation system the routine logs and still goes on to switch the objects back on.
    if (auto* nav = engine().system<platform::NavMeshSystem>())
        nav->RebuildNow();
    else
        engine().log().Warning("no navigation to bake");
    co_await platform::NextFrame();
    for (auto& o : objectsToDisable)
        if (o) o->SetActive(true);
}
void RuntimeNavMeshBaker::Register(platform::ContentRegistry& r) {
    r.Register<RuntimeNavMeshBaker>("RuntimeNavMeshBaker")
        .Field("objectsToDisable", &RuntimeNavMeshBaker::objectsToDisable)
        .Op("BakeNavMeshAtRuntime", &RuntimeNavMeshBaker::BakeNavMeshAtRuntime);
}

void MaterialColorChanger::ChangeMaterialColor() {
    for (auto& m : meshesToChange) {
        platform::MeshShape* shape = m.Get();
        if (!shape) continue;
        bool remembered = false;
        // A shape's colour is stored the first time it is painted. Without this search a second
        // call would store newColor as the original, and a red shape painted blue twice would
        // reset to blue.
        for (auto& [h, c] : originalMaterials) remembered = remembered || h.Get() == shape;
        if (!remembered) originalMaterials.emplace_back(m, shape->colour);
        shape->colour = newColor;
    }
}
// The list is kept after a reset, so later paint and reset rounds go back to the colours first
// seen.
void MaterialColorChanger::ResetMaterialColor() {
    for (auto& [h, c] : originalMaterials)
        if (auto* shape = h.Get()) shape->colour = c;
}
void MaterialColorChanger::Register(platform::ContentRegistry& r) {
    using M = MaterialColorChanger;
    r.Register<M>("MaterialColorChanger")
        .Field("meshesToChange", &M::meshesToChange)
        .Field("newColor", &M::newColor)
        .Op("ChangeMaterialColor", &M::ChangeMaterialColor)
        .Op("ResetMaterialColor", &M::ResetMaterialColor);
}

}  // namespace tabby
