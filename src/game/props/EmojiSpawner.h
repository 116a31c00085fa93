// The angry and laughing bubbles over kids and Miss Krumb: a copy of a bubble template above the head,
// gone after its lifetime.
#pragma once

#include "core/GameLayer.h"

#include "core/EmojiEvents.h"
#include "platform/content/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace tabby {

class EmojiSpawner : public EmojiEvents {
  public:
    static inline platform::Handle<EmojiSpawner> instance;

    std::vector<platform::TemplateRef> angryEmojis, laughEmojis;
    float emojiLifetime = 20.0f;  // seconds of scaled time
    // Local offsets above the head of a kid's model and of the teacher's; either is used for either.
    glm::vec3 kidPos{0.0f, 1.5f, 0.0f};
    glm::vec3 teacherPos{0.0f, 2.2f, 0.0f};

    void Awake() override;
    void OnDestroy() override;

    void SpawnEmoji(platform::SceneObject& parent, EmojiKind kind) override;
    // For content bindings and the teacher's E key; nothing for no parent.
    void SpawnAngryEmoji(platform::SceneObject* parent);
    void SpawnLaughEmoji(platform::SceneObject* parent);

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
