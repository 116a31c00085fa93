// The emoji bubbles' joint between the characters and the scene's spawner.
#include "core/EmojiEvents.h"

#include "core/SceneLinks.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

namespace tabby {

void EmojiEvents::Raise(platform::SceneObject& over, EmojiKind kind) {
    if (auto* spawner = FirstActiveOrWarn<EmojiEvents>(over.engine(), "emoji spawner")) spawner->SpawnEmoji(over, kind);
}

}  // namespace tabby
