// The cat's hide and unhide.
#include "teacher/HideSystem.h"

#include "teacher/HidingSpot.h"

#include "core/Constant.h"

#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/UiButton.h"

namespace tabby {

// Switches the cat between standing in a spot's trigger and being hidden inside it. The trigger
// callbacks keep currentHidingSpot and the hide button in step, the buttons get HidePlayer and
// UnhidePlayer bound as they are shown, and hidden_ decides which of the two may act. The cat's
// whole object is off while it hides, so UnhidePlayer runs on a switched-off object, and OnEnable
// has to tell that normal way out from a wake-up by other code.
void HideSystem::Start() {
    // A spot met in the very first physics step keeps its offer.
    if (!currentHidingSpot) ShowButton(hideButton.Get(), false, nullptr);
    ShowButton(unhideButton.Get(), false, nullptr);
}

// A null action leaves the button's listeners as they are. A given action replaces all of them, so
// entering spots again and again still leaves one call per click.
void HideSystem::ShowButton(platform::SceneObject* button, bool show, void (HideSystem::*action)()) {
    if (!button) {
        if (show) engine().log().WarnOnce("hide-buttons", "the cat's hiding has no hide or unhide button");
        return;
    }
    button->SetActive(show);
    if (!action) return;
    if (auto* b = button->GetComponent<platform::UiButton>()) {
        b->onClick.RemoveAllListeners();
        // The listener can outlive this component, so it holds a handle and a late click does
        // nothing.
        platform::Handle<HideSystem> self(this);
        b->onClick.AddListener([self, action] {
            if (auto* s = self.Get()) (s->*action)();
        });
    }
}

void HideSystem::OnEnable() {
    // Something else brought the cat back into play while it hid (a level start, a tutorial step): it has
    // left the spot, and the spot's view goes with it.
    if (!hidden_) return;
    Constant::Log("the cat was brought back while hidden: it leaves the hiding spot");
    hidden_ = false;
    HidingSpot* spot = currentHidingSpot.Get();
    if (platform::Camera* camera = spot ? spot->HidingCamera() : nullptr)
        camera->gameObject().SetActive(false);
    ShowButton(unhideButton.Get(), false, nullptr);
}

void HideSystem::OnTriggerEnter(platform::Collider& other) {
    auto* spot = other.gameObject().GetComponent<HidingSpot>();
    if (!spot) return;
    currentHidingSpot = spot;
    ShowButton(hideButton.Get(), true, &HideSystem::HidePlayer);
}

void HideSystem::OnTriggerExit(platform::Collider& other) {
    HidingSpot* spot = currentHidingSpot.Get();
    // Only the current spot's own collider withdraws the offer. If the cat enters spot B before it
    // leaves spot A, the exit from A is ignored and B stays on offer.
    if (!spot || &spot->gameObject() != &other.gameObject()) return;
    ShowButton(hideButton.Get(), false, nullptr);
    currentHidingSpot = {};
}

void HideSystem::HidePlayer() {
    HidingSpot* spot = currentHidingSpot.Get();
    if (!spot || hidden_) return;
    // Checked before anything changes: without a camera to switch to, the cat would vanish with no
    // view of the room.
    platform::Camera* camera = spot->HidingCamera();
    if (!camera) {
        engine().log().Warning("hiding spot " + spot->gameObject().name +
                               " has no camera: the cat stays out");
        return;
    }
    originalPosition = transform().position();
    originalRotation = transform().rotation();
    hidden_ = true;
    gameObject().SetActive(false);
    camera->gameObject().SetActive(true);
    ShowButton(hideButton.Get(), false, nullptr);
    ShowButton(unhideButton.Get(), true, &HideSystem::UnhidePlayer);
}

void HideSystem::UnhidePlayer() {
    if (!hidden_) return;
    // Must be cleared before the object wakes below, or OnEnable would take this unhide for an
    // outside one and run its own clean-up.
    hidden_ = false;
    HidingSpot* spot = currentHidingSpot.Get();
    // Placed before it wakes, so the character controller starts from the way out.
    if (platform::SceneObject* out = spot ? spot->SpawnPoint() : nullptr)
        transform().SetPositionAndRotation(out->transform().position(), out->transform().rotation());
    else
        transform().SetPositionAndRotation(originalPosition, originalRotation);
    gameObject().SetActive(true);
    if (platform::Camera* camera = spot ? spot->HidingCamera() : nullptr)
        camera->gameObject().SetActive(false);
    ShowButton(hideButton.Get(), false, nullptr);
    ShowButton(unhideButton.Get(), false, nullptr);
}

void HideSystem::Register(platform::ContentRegistry& r) {
    r.Register<HideSystem>("HideSystem")
        .Field("hideButton", &HideSystem::hideButton)
        .Field("unhideButton", &HideSystem::unhideButton)
        .Field("currentHidingSpot", &HideSystem::currentHidingSpot)
        .Field("originalPosition", &HideSystem::originalPosition)
        .Field("originalRotation", &HideSystem::originalRotation)
        .Op("HidePlayer", &HideSystem::HidePlayer)
        .Op("UnhidePlayer", &HideSystem::UnhidePlayer);
}

}  // namespace tabby
