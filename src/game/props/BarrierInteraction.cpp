// A barrier across a locked area.
#include "props/BarrierInteraction.h"

#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/SceneLinks.h"
#include "core/SoundBank.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Engine.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

namespace tabby {

// Both a solid bump and a trigger entry by the player end in Locked, which plays the door sound
// and shows a toast, each only if its owner exists. The camera shake is a separate path: Shake
// starts a routine that moves the player camera each frame until its time is up.
void BarrierInteraction::Locked() {
    if (SoundBank* s = SoundBank::instance.Get())
        SoundBank::PlayOneShot(s->doorAudioSource, s->lockedDoorAudioClip);
    if (Hud* ui = Hud::instance.Get())
        ui->ShowToast("The area is locked", kToastSeconds);
    else
        WarnMissing(engine(), "gameplay screen to say the area is locked");
}

void BarrierInteraction::OnCollisionEnter(const platform::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Player")) Locked();
}

void BarrierInteraction::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject().CompareTag("Player")) Locked();
}

void BarrierInteraction::Shake(float duration, float magnitude) {
    StartRoutine(ShakeRoutine(duration, magnitude));
}

platform::Routine BarrierInteraction::ShakeRoutine(float duration, float magnitude) {
    // The camera comes from the level controller; without either there is nothing to shake and the
    // routine ends at once.
    GameManager* gm = GameManager::instance.Get();
    platform::Handle<platform::SceneObject> cam =
        gm ? gm->playerCam : platform::Handle<platform::SceneObject>{};
    if (!cam) co_return;
    const glm::vec3 rest = cam->transform().localPosition();
    const double until = engine().clock().time() + duration;
    while (engine().clock().time() < until) {
        // Looked up again on each pass, because the camera may have been destroyed while the
        // routine waited for the next frame.
        auto* c = cam.Get();
        if (!c) co_return;
        auto& random = engine().random();
        // Each offset is added to the rest position and not to the last one, so the shake cannot
        // drift. A magnitude of 0.2 keeps X and Y within 0.2 of rest, and Z is untouched.
        c->transform().SetLocalPosition(rest + glm::vec3(random.RangeFloatInclusive(-magnitude, magnitude),
                                                         random.RangeFloatInclusive(-magnitude, magnitude),
                                                         0.0f));
        co_await platform::NextFrame();
    }
    // The last random offset would otherwise remain after the shake.
    if (auto* c = cam.Get()) c->transform().SetLocalPosition(rest);
}

void BarrierInteraction::Register(platform::ContentRegistry& registry) {
    using B = BarrierInteraction;
    registry.Register<BarrierInteraction>("BarrierInteraction")
        .Field("shakeDuration", &B::shakeDuration)
        .Field("shakeMagnitude", &B::shakeMagnitude)
        .Op("ShakeCamera", &B::ShakeCamera);
}

}  // namespace tabby
