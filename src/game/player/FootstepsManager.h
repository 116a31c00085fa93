// The footstep guide's offer: the footsteps button plays a rewarded advert, and its reward lays paw prints
// from the cat to the level's next target (the picker's target first, then the placer's, each once).
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class NavmeshDrawFootsteps;
class Adverts;

class FootstepsManager : public platform::Component {
  public:
    static constexpr float kGuideSeconds = 30.0f;  // how long FootstepsDisablerCoroutine leaves the trail

    platform::Handle<NavmeshDrawFootsteps> footStepsGenerator;
    bool fromAd = false;  // the guide was earned by the advert now showing
    bool footstepsTaken = false;
    bool isFootstepsGenerated = false;
    bool isPicker = false, isPlacer = false;                       // which target list guides next
    platform::Handle<platform::SceneObject> genericFootstepPoint;  // the destination marker that moves
    std::vector<platform::Handle<platform::SceneObject>> pickerFootstepsObjects, placerFootstepsObjects;
    platform::Handle<platform::SceneObject> footstepsButton;  // the canvas button that asks for the guide

    void Start() override;

    void GenerateFootSteps();
    void ShowFootsteps();
    void OnAdShownFootsteps();
    void DisableFootSteps();
    platform::Routine FootstepsDisablerCoroutine();

    static void Register(platform::ContentRegistry& registry);

  private:
    Adverts* Ads();
};

}  // namespace tabby
