// The animation-event relay of the wardrobe's Miss Krumb.
#include "audio/MissKrumbCustomAudios.h"

#include "core/GameManager.h"
#include "core/SceneLinks.h"
#include "core/Wardrobe.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace tabby {

void MissKrumbCustomAudios::PlayAudioForCharacter() {
    auto* gm = GameManager::instance.Get();
    // No manager, no panel and a panel of another type all end as a null store, so the one check
    // below covers the three cases.
    auto* store = gm ? dynamic_cast<CostumeStore*>(gm->costumeManager.Get()) : nullptr;
    if (!store) {
        WarnMissing(engine(), "costume store panel");
        return;
    }
    // The relay picks no clip itself; the panel decides what is spoken.
    store->PlayAudioForCharacter();
}

void MissKrumbCustomAudios::Register(platform::ContentRegistry& registry) {
    registry.Register<MissKrumbCustomAudios>("MissKrumbCustomAudios")
        .Op("PlayAudioForCharacter", &MissKrumbCustomAudios::PlayAudioForCharacter);
}

}  // namespace tabby
