// The sand tub's firecracker: lit by the cat, it blows the play-area kids gathered round the tub into the
// air.
#pragma once

#include "core/GameLayer.h"

#include "props/BlastPropReaction.h"

namespace tabby {

class FireCrackerBlastReaction : public BlastPropReaction {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<platform::AudioSource> crackerAudioSource;

    void OnFirecrackerBlastReaction() { Interact(); }

  protected:
    const Rules& rules() const override;
    platform::AudioSource* Source() const override { return crackerAudioSource.Get(); }
};

}  // namespace tabby
