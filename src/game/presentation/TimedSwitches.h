// The scenes' small switches, one family: an object put away after a while, scene events on activation,
// objects woken when a named scene loads, an animation replayed on an interval, a timeline's speed, a
// highlight lit at start, a run-time navigation rebuild and a colour swap of a set of shapes.
#pragma once

#include "core/GameLayer.h"

#include "platform/anim/Animator.h"
#include "platform/content/ContentValues.h"
#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/Outline.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiEvent.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace tabby {

// `waitToDestroy` seconds after each activation its object is switched off (it stays in the scene).
class DestroyWithDelay : public platform::Component {
  public:
    float waitToDestroy = 1.0f;  // seconds of game time
    void OnEnable() override;
    void Destroywithwait();
    static void Register(platform::ContentRegistry& registry);
};

// Fires `onEnable` as its object comes on and `onDisable` as it goes off.
class EnableDisableInvoke : public platform::Component {
  public:
    platform::UiEvent<> onEnable, onDisable;
    float delayEnable = 0.0f, delayDisbale = 0.0f;  // kept for the scenes; not read
    void OnEnable() override;
    void OnDisable() override;
    static void Register(platform::ContentRegistry& registry);
};

struct EnableObjectsBySpecificScenes {
    std::string sceneName;  // "SplashScene", "Menu" or "GamePlay"
    std::vector<platform::Handle<platform::SceneObject>> objectsOnEnableOnScene;
};

// Survives scene loads; when a scene named in its list loads, the first matching entry's sleeping objects
// wake.
class MakeLiveObjects : public platform::Component {
  public:
    std::vector<EnableObjectsBySpecificScenes> objectsToEnableBySpecificScenes;
    void Awake() override;
    void SceneLoaded(const std::string& name);
    static void Register(platform::ContentRegistry& registry);

  private:
    bool listening_ = false;
};

// Every `intervalTime` seconds sets the animator's "Play" trigger, then rests 1.2 s.
class PlayAnimationAfterInterval : public platform::Component {
  public:
    static constexpr float kRestSeconds = 1.2f;
    bool isHintButton = false;
    platform::Handle<platform::Animator> animator;
    float intervalTime = 10.0f;  // seconds
    void Start() override;
    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine Loop();
};

// Holds a timeline's playback speed (here the animator that plays the cut-scene).
class TimelineSpeed : public platform::Component {
  public:
    platform::Handle<platform::Animator> playableDirector;
    float playbackSpeed = 1.0f;
    void Update() override;
    static void Register(platform::ContentRegistry& registry);
};

// Lights its highlight before the first frame.
class EnvelopCutSceneWorking : public platform::Component {
  public:
    platform::Handle<platform::Outline> effect;
    void Start() override;
    static void Register(platform::ContentRegistry& registry);
};

// Key B (debug keys) or BakeNavMeshAtRuntime: the listed objects off, the navigation mesh baked again the
// next frame, and the objects back on the frame after.
class RuntimeNavMeshBaker : public platform::Component {
  public:
    std::vector<platform::Handle<platform::SceneObject>> objectsToDisable;
    void Update() override;
    void BakeNavMeshAtRuntime();
    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine Bake();
};

// Paints a set of shapes one colour and back: each source colour gets one shared copy.
class MaterialColorChanger : public platform::Component {
  public:
    std::vector<platform::Handle<platform::MeshShape>> meshesToChange;
    glm::vec4 newColor{1.0f};
    std::vector<std::pair<platform::Handle<platform::MeshShape>, glm::vec4>> originalMaterials;
    void ChangeMaterialColor();
    void ResetMaterialColor();
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby

namespace platform {
template <>
struct StructFields<tabby::EnableObjectsBySpecificScenes> {
    static void Describe(StructReader<tabby::EnableObjectsBySpecificScenes>& r) {
        r.Field("sceneName", &tabby::EnableObjectsBySpecificScenes::sceneName)
            .Field("objectsOnEnableOnScene", &tabby::EnableObjectsBySpecificScenes::objectsOnEnableOnScene);
    }
};
}  // namespace platform
