// The cat's own slips on the traps: it stops, is carried into the trap, tips over and gets up again.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/routine/DelayedCall.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string_view>

namespace platform {
class Animator;
class AudioSource;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class PlayerKidReactions : public platform::Component {
  public:
    platform::Handle<platform::Animator> anim;  // the cat's own, taken at start when there is one
    platform::Handle<platform::SceneObject> waterSplashfx, waterCovering;
    platform::Handle<platform::AudioSource> kidAudioSource;
    platform::AudioClipPtr slipSound, dizzySound, fallSound;
    // The body that tips over in a slip (the cat's model).
    platform::Handle<platform::SceneObject> slipBody;
    // Seconds on the floor before the cat gets up and can move again.
    float recoverSeconds = 2.5f;

    static constexpr float kSlideSeconds = 0.5f;  // into the trap
    static constexpr float kTipDegrees = 80.0f;   // on its side

    void Start() override;

    void MakePlayerKidSlip(platform::SceneObject* slipPos);
    void MakePlayerKidSlipBanana(platform::SceneObject* slipPos);
    void MakePlayerKidSlipPencil(platform::SceneObject* slipPos);
    // Up again: movement unlocked, the body upright.
    void ResetPlayerKid();
    bool IsSlipping() const { return slipping_; }

    // Animation events.
    void PlaySlipSound();
    void PlayDizzySound();
    void PlayFallSound();
    void ActiveWaterSplash();
    void DeactiveWaterSplash();
    void SetWaterCoverStatus(bool on);

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::DelayedCall resetPlayerKid_;  // the get-up after a slip
    void Slip(platform::SceneObject* slipPos, std::string_view trigger, bool wet);
    void PlayOnVoice(const platform::AudioClipPtr& clip);
    bool slipping_ = false;
};

}  // namespace tabby
