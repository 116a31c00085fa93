// A hinged door or lid the cat swings open and shut.
#include "props/InteractableItem.h"

#include "core/Hud.h"
#include "core/SceneLinks.h"
#include "core/SoundBank.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "props/PropInteraction.h"

namespace tabby {

// Lets the cat swing a door or lid with the environment button and keeps the collider behind it in
// step with the door. Entering the volume shows the button and gives it a listener that calls
// ToggleDoor; leaving hides the button and clears the listener. ToggleDoor flips doorState and
// updates collider and buttons at once, without waiting for the swing.
void InteractableItem::Start() {
    if (auto* c = colliderTrigger.Get()) c->SetEnabled(false);
}

void InteractableItem::OnTriggerEnter(platform::Collider& other) {
    if (!PropInteraction::IsCat(other)) return;
    Hud* ui = Hud::instance.Get();
    if (!ui) return WarnMissing(engine(), "gameplay screen to offer an interaction");
    // The screen may outlive the door, so the listener holds a handle and does nothing once the
    // door is gone.
    platform::Handle<InteractableItem> self(this);
    ui->EnvironmentInteractionBtn(true);
    ui->SetEnvironmentInteractionButtonListener([self] {
        if (auto* door = self.Get()) door->ToggleDoor();
    });
}

void InteractableItem::OnTriggerExit(platform::Collider& other) {
    if (!PropInteraction::IsCat(other)) return;
    if (Hud* ui = Hud::instance.Get()) {
        ui->EnvironmentInteractionBtn(false);
        ui->SetEnvironmentInteractionButtonListener({});
    }
}

void InteractableItem::ToggleDoor() {
    if (SoundBank* s = SoundBank::instance.Get())
        SoundBank::PlayOneShot(s->doorAudioSource, s->doorAudioClip);
    const bool opening = !doorState;
    // With the default angles the first toggle heads for (0, 90, 0) and the next for (0, 0, 0); X
    // and Z are 0 in both.
    if (auto* door = doorTransform.Get())
        platform::Tween::RotateLocal(
            door->transform(), glm::vec3(0.0f, opening ? openDoorRotY : closeDoorRotY, 0.0f), kSwingSeconds)
            .SetEase(platform::Ease::InOutQuad)
            .SetLink(*this);
    doorState = opening;
    if (auto* c = colliderTrigger.Get()) c->SetEnabled(opening);
    // After opening, the button is hidden but its listener stays until the cat leaves. After
    // closing, the pick button goes, because the collider behind the door has just been switched
    // off.
    if (Hud* ui = Hud::instance.Get()) {
        if (opening)
            ui->EnvironmentInteractionBtn(false);
        else
            ui->PickBtn(false);
    }
}

void InteractableItem::Register(platform::ContentRegistry& registry) {
    using I = InteractableItem;
    registry.Register<InteractableItem>("InteractableItem")
        .Field("doorState", &I::doorState)
        .Field("openDoorRotY", &I::openDoorRotY)
        .Field("closeDoorRotY", &I::closeDoorRotY)
        .Field("doorTransform", &I::doorTransform)
        .Field("colliderTrigger", &I::colliderTrigger)
        .Op("ToggleDoor", &I::ToggleDoor);
}

}  // namespace tabby
