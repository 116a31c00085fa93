// The guide dog's chat bubble on the gameplay screen: short instructions of the
// first levels' tutorials, grown in and, for a timed one, shrunk out again.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace platform {
class UiText;
}

namespace tabby {

class BullDogInstructions : public platform::Component {
  public:
    static inline platform::Handle<BullDogInstructions> instance;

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

    void ShowInstruction(std::string instruction);
    void ShowInstructionIndefinetly(std::string instruction);
    void ShowInstructionStore(std::string instruction);
    void HideInstruction();

  private:
    void Show(platform::SceneObject* bubble, const std::string& instruction, bool timed);
};

}  // namespace tabby
