// The cafeteria's microwave: a metal utensil inside and the microwave blows up, throwing the cafeteria kids
// gathered in front of it. It also carries the interaction tutorial's steps of level 5.
#pragma once

#include "core/GameLayer.h"

#include "props/BlastPropReaction.h"

namespace tabby {

class MicrowaveBlastReaction : public BlastPropReaction {
  public:
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<platform::AudioSource> ovenAudioSrc;

    void OnMicrowaveBlastReaction() { Interact(); }

  protected:
    const Rules& rules() const override;
    platform::AudioSource* Source() const override { return ovenAudioSrc.Get(); }
    void BeforeInteraction() override;
    void OnCatEntered() override;
};

}  // namespace tabby
