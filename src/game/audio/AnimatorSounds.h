// The animation-event relay of the costume-change show: its clips speak through the show's voice.
#pragma once

#include "core/GameLayer.h"
#include "core/Wardrobe.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class AnimatorSounds : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    platform::Handle<CostumeChangeShow> constumeChange;
    void PlayAudio();
};

}  // namespace tabby
