// The cat's slips.
#include "props/PlayerKidReactions.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/CharacterController.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiFloatingJoystick.h"

namespace tabby {

// Runs the cat's slip from the fall to getting up. The three public slip methods differ only in
// what they pass to Slip, which locks the controls, starts the slide and the tip, and schedules
// the dizzy sound and the recovery. ResetPlayerKid undoes all of it, by timer or by a direct call.
// The slipping_ flag spans the two and keeps slips from overlapping.
void PlayerKidReactions::Start() {
    if (!anim) anim = gameObject().GetComponentInChildren<platform::Animator>();
}

void PlayerKidReactions::MakePlayerKidSlip(platform::SceneObject* slipPos) {
    Slip(slipPos, "WaterSlip", true);
}

void PlayerKidReactions::MakePlayerKidSlipBanana(platform::SceneObject* slipPos) {
    Slip(slipPos, "BananaSlip", false);
}

// Uses the same trigger as the banana peel and stays dry, so a change to that animation shows on
// the pencils too.
void PlayerKidReactions::MakePlayerKidSlipPencil(platform::SceneObject* slipPos) {
    Slip(slipPos, "BananaSlip", false);
}

void PlayerKidReactions::Slip(platform::SceneObject* slipPos, std::string_view trigger, bool wet) {
    // A trap touched while the cat is already down is ignored, so no second slide or recovery
    // timer starts over the first.
    if (slipping_) return;
    slipping_ = true;
    if (auto* controller = gameObject().GetComponent<platform::CharacterController>()) {
        controller->ZeroInput();
        controller->SetInputLocked(true);
    }
    if (auto* stick = engine().FindObjectOfType<platform::UiFloatingJoystick>()) stick->ResetHandle();
    if (auto* a = anim.Get()) a->SetTrigger(trigger);
    // Along the floor: a puddle lies where its bottle broke, up against a kid or a wall or a little into
    // the floor, and a slide to its height put the cat in the air or under the floor, to fall for good.
    if (slipPos) {
        glm::vec3 to = slipPos->transform().position();
        // Only x and z come from the trap: with the cat at height 0.1, a puddle at (2, -0.3, 5)
        // gives (2, 0.1, 5).
        to.y = transform().position().y;
        platform::Tween::Move(transform(), to, kSlideSeconds).SetLink(*this);
    }
    // Our cat's clips are its pose: it tips onto its side and lies there until it gets up.
    if (auto* body = slipBody.Get())
        platform::Tween::RotateLocal(body->transform(), glm::vec3(0.0f, 0.0f, kTipDegrees), kSlideSeconds)
            .SetLink(*this);
    PlaySlipSound();
    if (wet) {
        ActiveWaterSplash();
        SetWaterCoverStatus(true);
    }
    // Waits for the slide to end. Both sounds share one source, so a slip sound longer than 0.5 s
    // is cut off here.
    Invoke([this] { PlayDizzySound(); }, kSlideSeconds);
    // The handle is kept so that ResetPlayerKid can cancel the timer. With the default 2.5 s the
    // cat slides for 0.5 s and lies still for 2 s.
    resetPlayerKid_ = After(recoverSeconds, [this] { ResetPlayerKid(); });
}

void PlayerKidReactions::ResetPlayerKid() {
    // A direct call can come before the timer. If the cat were reset at 1 s and slipped again at 2
    // s, a timer left running would end the new slip at 2.5 s, after only half a second.
    resetPlayerKid_.Cancel();
    if (auto* controller = gameObject().GetComponent<platform::CharacterController>())
        controller->SetInputLocked(false);
    // The controls are back at once while the body takes another 0.5 s to straighten. The target
    // is zero rotation, not a saved one, so the model's upright pose must be zero in its parent's
    // space.
    if (auto* body = slipBody.Get())
        platform::Tween::RotateLocal(body->transform(), glm::vec3(0.0f), kSlideSeconds).SetLink(*this);
    // Runs after dry slips too, so recovery need not know which kind it was and also clears
    // effects switched on by a direct call.
    DeactiveWaterSplash();
    SetWaterCoverStatus(false);
    slipping_ = false;
}

// One source serves all three sounds, so the newest replaces whatever is playing. With no source
// or no clip it returns before Stop, leaving the current sound alone.
void PlayerKidReactions::PlayOnVoice(const platform::AudioClipPtr& clip) {
    auto* voice = kidAudioSource.Get();
    if (!voice || !clip) return;
    voice->Stop();
    voice->clip = clip;
    voice->Play();
}

void PlayerKidReactions::PlaySlipSound() {
    PlayOnVoice(slipSound);
}

void PlayerKidReactions::PlayDizzySound() {
    PlayOnVoice(dizzySound);
}

void PlayerKidReactions::PlayFallSound() {
    PlayOnVoice(fallSound);
}

void PlayerKidReactions::ActiveWaterSplash() {
    if (auto* o = waterSplashfx.Get()) o->SetActive(true);
}

void PlayerKidReactions::DeactiveWaterSplash() {
    if (auto* o = waterSplashfx.Get()) o->SetActive(false);
}

void PlayerKidReactions::SetWaterCoverStatus(bool on) {
    if (auto* o = waterCovering.Get()) o->SetActive(on);
}

void PlayerKidReactions::Register(platform::ContentRegistry& r) {
    using P = PlayerKidReactions;
    r.Register<P>("PlayerKidReactions")
        .Field("anim", &P::anim)
        .Field("waterSplashfx", &P::waterSplashfx)
        .Field("waterCovering", &P::waterCovering)
        .Field("kidAudioSource", &P::kidAudioSource)
        .Field("slipSound", &P::slipSound)
        .Field("dizzySound", &P::dizzySound)
        .Field("fallSound", &P::fallSound)
        .Field("slipBody", &P::slipBody)
        .Field("recoverSeconds", &P::recoverSeconds)
        .Op("MakePlayerKidSlip", &P::MakePlayerKidSlip)
        .Op("MakePlayerKidSlipBanana", &P::MakePlayerKidSlipBanana)
        .Op("MakePlayerKidSlipPencil", &P::MakePlayerKidSlipPencil)
        .Op("ResetPlayerKid", &P::ResetPlayerKid)
        .Op("PlaySlipSound", &P::PlaySlipSound)
        .Op("PlayDizzySound", &P::PlayDizzySound)
        .Op("PlayFallSound", &P::PlayFallSound)
        .Op("ActiveWaterSplash", &P::ActiveWaterSplash)
        .Op("DeactiveWaterSplash", &P::DeactiveWaterSplash)
        .Op("SetWaterCoverStatus", &P::SetWaterCoverStatus);
}

}  // namespace tabby
