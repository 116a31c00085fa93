// The guide dog's chat bubble.
#include "ui/BullDogInstructions.h"

#include "platform/content/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiText.h"

namespace tabby {

// Shows the guide dog's instructions by setting one text and scaling a chat bubble up and down
// with tweens. Start publishes this object as the shared GuideDog instance, replacing an earlier
// one. The Show variants differ only in which bubble they grow and whether it shrinks again by
// itself.
void BullDogInstructions::Start() {
    GuideDog::instance = this;
}

// The text changes at once, even without a bubble, while the bubble waits for its delay. A timed
// one starts to grow after 1 second, is full at 2, starts to shrink at 6 and is gone at 7.
void BullDogInstructions::Show(platform::SceneObject* bubble, const std::string& instruction, bool timed) {
    if (auto* t = text.Get()) t->text = instruction;
    if (!bubble) return;
    // The newest instruction owns the bubble: an older one's pending grow or
    // shrink would fight it.
    platform::Tweens::KillByTarget(bubble->transform());
    // The completion runs seconds later, when the bubble may have been destroyed, so it holds a
    // handle and looks the object up again.
    platform::Handle<platform::SceneObject> target(bubble);
    auto grow = platform::Tween::Scale(bubble->transform(), 1.0f, kScaleSeconds).SetDelay(kShowDelay);
    if (timed)
        grow.OnComplete([target] {
            if (auto* b = target.Get())
                platform::Tween::Scale(b->transform(), 0.0f, kScaleSeconds).SetDelay(kHoldSeconds);
        });
}

void BullDogInstructions::ShowInstruction(std::string instruction) {
    Show(ChatBubbleParent.Get(), instruction, true);
}

void BullDogInstructions::ShowInstructionIndefinetly(std::string instruction) {
    Show(ChatBubbleParent.Get(), instruction, false);
}

void BullDogInstructions::ShowInstructionStore(std::string instruction) {
    Show(ChatBubbleParentStore.Get(), instruction, true);
}

// Closes the gameplay bubble only, not the store's. The running tweens are killed first, or a grow
// still waiting for its delay would open the bubble again.
void BullDogInstructions::HideInstruction() {
    auto* bubble = ChatBubbleParent.Get();
    if (!bubble) return;
    platform::Tweens::KillByTarget(bubble->transform());
    platform::Tween::Scale(bubble->transform(), 0.0f, kScaleSeconds);
}

void BullDogInstructions::Register(platform::ContentRegistry& registry) {
    registry.Register<BullDogInstructions>("BullDogInstructions")
        .Field("ChatBubbleParentStore", &BullDogInstructions::ChatBubbleParentStore)
        .Field("ChatBubbleParent", &BullDogInstructions::ChatBubbleParent)
        .Field("text", &BullDogInstructions::text)
        .Op("ShowInstruction", &BullDogInstructions::ShowInstruction)
        .Op("ShowInstructionIndefinetly", &BullDogInstructions::ShowInstructionIndefinetly)
        .Op("ShowInstructionStore", &BullDogInstructions::ShowInstructionStore)
        .Op("HideInstruction", &BullDogInstructions::HideInstruction);
}

}  // namespace tabby
