// The sand tub's firecracker.
#include "props/FireCrackerBlastReaction.h"

#include "core/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "props/RedirectToMe.h"

namespace tabby {

// Gives the shared blast code of the base class the settings of the firecracker;
// OnFirecrackerBlastReaction then runs that code through Interact.
const BlastPropReaction::Rules& FireCrackerBlastReaction::rules() const {
    // Built on the first call and shared by every instance, so the returned reference stays valid.
    // The values go by position and must keep the order of the fields in Rules.
    static const Rules firecracker{PickableTypes::Firecracker,
                                   Hud::PropToast::Sandpit,
                                   "Gameplay:Sandpit:Interact",
                                   &RedirectToMe::RedirectToMeFireCracker,
                                   true,
                                   6.0f,
                                   10.0f,
                                   &GameManager::PlayKidsBlastReactionPlayArea,
                                   TaskKind::Firecracker,
                                   true,
                                   1.0f};
    return firecracker;
}

void FireCrackerBlastReaction::Register(platform::ContentRegistry& registry) {
    using F = FireCrackerBlastReaction;
    // The result of Find is dereferenced at once, so BlastPropReaction must be registered before
    // this class.
    registry.Register<FireCrackerBlastReaction>("FireCrackerBlastReaction")
        .Inherits(*registry.Find("BlastPropReaction"))
        .Field("crackerAudioSource", &F::crackerAudioSource)
        .Op("OnFirecrackerBlastReaction", &F::OnFirecrackerBlastReaction);
}

}  // namespace tabby
