// The hint button's help: after a rewarded advert, an item of the current task
// (or any hintable item) lights up with an arrow over it until the next hint or
// the next pick-up.
#pragma once

#include "core/GameLayer.h"
#include "core/Hints.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
class Outline;
}  // namespace platform

namespace tabby {

class LevelManager;

class HintManager : public Hints {
  public:
    static void Register(platform::ContentRegistry& registry);

    // Seconds from the advert's reward to the hint.
    static constexpr float kHintDelay = 0.7f;
    // Metres the arrow floats above the hinted item.
    static constexpr float kArrowHeight = 0.35f;

    // One highlight per hintable item, each on an object whose parent holds the
    // item. When the scene lists none, the highlights of the placed level's items
    // are taken.
    std::vector<platform::Handle<platform::Outline>> objectsToHighlight;
    platform::Handle<platform::Outline> currentHighlightedObject;
    platform::Handle<platform::SceneObject> arrow;
    platform::Handle<LevelManager> levelManager;

    void Awake() override;
    void Start() override;

    void TakeHint();
    void InvokeHint();
    void CheckForCustomizedHint();
    void ShowHintCustomized();
    void ShowHintGeneric();
    void DisableHintOnTakeAgain() override;

  private:
    void Highlight(platform::Outline& effect);
    void GatherHighlights();
};

}  // namespace tabby
