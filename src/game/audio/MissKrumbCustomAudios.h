// The animation-event relay of the wardrobe's Miss Krumb: her preview's clips speak through the panel's
// costume voice.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class MissKrumbCustomAudios : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    void PlayAudioForCharacter();
};

}  // namespace tabby
