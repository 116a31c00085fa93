// The costume-change show at a level's start, after a new costume was chosen: Miss Krumb appears in the
// outfit she last wore, and a moment later changes into the one chosen; then the show takes itself away.
#pragma once

#include "core/GameLayer.h"
#include "core/Wardrobe.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class ConstumeChange : public CostumeChangeShow {
  public:
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    static void Register(platform::ContentRegistry& registry);

    int index = 0;                                    // the costume she changes into
    std::vector<ObjectHandle> activeSelectedCostume;  // her outfits by costume number
    float changeDelay = 1.5f;                         // seconds from the show's start to the change
    float destroyTime = 1.0f;                         // seconds the show stays after the change
    platform::Handle<platform::Animator> TeacherAnimator;
    platform::Handle<platform::AudioSource> CurrentCharacterSource;
    std::vector<std::string> animations;  // an animator bool per costume number; entries may be empty
    ObjectHandle rope, selfieStick;

    void Start() override;
    void ChangeCostume();
    void DisbaleMissKrumb();
    void PlayAudio() override;

  private:
    void ShowOnly(int number);
};

}  // namespace tabby
