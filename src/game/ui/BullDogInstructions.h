// The guide dog's chat bubble on the gameplay screen: short instructions of the
// first levels' tutorials, grown in and, for a timed one, shrunk out again.
#pragma once

#include "core/GameLayer.h"
#include "core/GuideDog.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace platform {
class ContentRegistry;
class UiText;
}  // namespace platform

namespace tabby {

class BullDogInstructions : public GuideDog {
  public:
    static void Register(platform::ContentRegistry& registry);

    // Seconds: wait before the bubble grows, growth, time fully shown, shrink.
    static constexpr float kShowDelay = 1.0f;
    static constexpr float kScaleSeconds = 1.0f;
    static constexpr float kHoldSeconds = 4.0f;

    // The store screen's bubble and the gameplay screen's; both show the one
    // text.
    platform::Handle<platform::SceneObject> ChatBubbleParentStore;
    platform::Handle<platform::SceneObject> ChatBubbleParent;
    platform::Handle<platform::UiText> text;

    void Start() override;

    void ShowInstruction(std::string instruction) override;
    void ShowInstructionIndefinetly(std::string instruction) override;
    void ShowInstructionStore(std::string instruction) override;
    void HideInstruction() override;

  private:
    void Show(platform::SceneObject* bubble, const std::string& instruction, bool timed);
};

}  // namespace tabby
