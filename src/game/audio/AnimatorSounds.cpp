// The animation-event relay of the costume-change show.
#include "audio/AnimatorSounds.h"

#include "core/SceneLinks.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace tabby {

// The handle is resolved anew at each animation event, so a show that is unset or already gone
// leads to the warning below and no call.
void AnimatorSounds::PlayAudio() {
    if (auto* show = constumeChange.Get()) {
        show->PlayAudio();
        return;
    }
    // Reached only when the handle yields no show.
    WarnMissing(engine(), "costume-change show");
}

void AnimatorSounds::Register(platform::ContentRegistry& registry) {
    registry.Register<AnimatorSounds>("AnimatorSounds")
        .Field("constumeChange", &AnimatorSounds::constumeChange)
        .Op("PlayAudio", &AnimatorSounds::PlayAudio);
}

}  // namespace tabby
