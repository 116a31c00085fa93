// The emoji bubbles.
#include "props/EmojiSpawner.h"

#include "platform/content/Library.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/time/Random.h"

namespace tabby {

void EmojiSpawner::Awake() {
    if (instance && instance.Get() != this) {
        // One spawner a scene: a second one goes.
        engine().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void EmojiSpawner::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void EmojiSpawner::SpawnEmoji(platform::SceneObject& parent, EmojiKind kind) {
    const auto& list = kind == EmojiKind::Angry ? angryEmojis : laughEmojis;
    if (list.empty()) {
        engine().log().Warning(std::string("EmojiSpawner has no ") +
                               (kind == EmojiKind::Angry ? "angryEmojis" : "laughEmojis"));
        return;
    }
    // A bubble's look is no rule of the game: it is drawn from a stream of its own, keyed by the tick and
    // the character, so a bubble never moves the run's stream that the pranks draw from.
    platform::Random draw(engine().clock().frameCount() * 0x9E3779B97F4A7C15ull ^ parent.id());
    const auto& pick = list[static_cast<size_t>(draw.RangeInt(0, static_cast<int>(list.size())))];
    platform::SceneObject* bubble = engine().content().Instantiate(pick.name, &parent);
    if (!bubble) return;
    engine().log().Info(bubble->name + " over " + parent.name);
    bubble->transform().SetLocalPosition(draw.RangeInt(0, 2) == 0 ? kidPos : teacherPos);
    platform::Handle<platform::SceneObject> gone(bubble);
    Invoke(
        [this, gone] {
            if (auto* b = gone.Get()) engine().Destroy(b);
        },
        emojiLifetime);
}

void EmojiSpawner::SpawnAngryEmoji(platform::SceneObject* parent) {
    if (parent) SpawnEmoji(*parent, EmojiKind::Angry);
}

void EmojiSpawner::SpawnLaughEmoji(platform::SceneObject* parent) {
    if (parent) SpawnEmoji(*parent, EmojiKind::Laugh);
}

void EmojiSpawner::Register(platform::ContentRegistry& r) {
    r.Register<EmojiSpawner>("EmojiSpawner")
        .Field("angryEmojis", &EmojiSpawner::angryEmojis)
        .Field("laughEmojis", &EmojiSpawner::laughEmojis)
        .Field("emojiLifetime", &EmojiSpawner::emojiLifetime)
        .Field("kidPos", &EmojiSpawner::kidPos)
        .Field("teacherPos", &EmojiSpawner::teacherPos)
        .Op("SpawnAngryEmoji", &EmojiSpawner::SpawnAngryEmoji)
        .Op("SpawnLaughEmoji", &EmojiSpawner::SpawnLaughEmoji);
}

}  // namespace tabby
