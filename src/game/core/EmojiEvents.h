// The angry and laughing bubbles over kids and the teacher. The scene's emoji spawner answers; the
// characters' animation events raise them through here.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace tabby {

enum class EmojiKind { Angry, Laugh };

// Implemented by the scene's emoji spawner, found through the engine like every prop of a scene.
class EmojiEvents : public platform::Component {
  public:
    virtual void SpawnEmoji(platform::SceneObject& parent, EmojiKind kind) = 0;
    // A bubble over `over`; "no emoji spawner in the scene" once when the scene has none.
    static void Raise(platform::SceneObject& over, EmojiKind kind);
};

}  // namespace tabby
