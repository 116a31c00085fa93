// The angry and laughing bubbles over kids and the teacher. The scene's emoji spawner answers; the
// characters' animation events raise them through here.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace tabby {

enum class EmojiKind { Angry, Laugh };

class EmojiEvents {
  public:
    virtual ~EmojiEvents() = default;
    virtual void SpawnEmoji(platform::SceneObject& parent, EmojiKind kind) = 0;

    // The spawner of the loaded scene: set by the spawner when it is created.
    static inline platform::Handle<platform::Component> spawner;

    // A bubble over `over`; a warning in the debug log when the scene has no spawner.
    static void Raise(platform::SceneObject& over, EmojiKind kind);
};

}  // namespace tabby
