// The emoji bubbles' joint between the characters and the scene's spawner.
#include "core/EmojiEvents.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

namespace tabby {

void EmojiEvents::Raise(platform::SceneObject& over, EmojiKind kind) {
    if (auto* s = dynamic_cast<EmojiEvents*>(spawner.Get())) {
        s->SpawnEmoji(over, kind);
        return;
    }
    over.engine().log().Warning("emoji over " + over.name + ": the scene has no EmojiSpawner");
}

}  // namespace tabby
