// The gameplay music.
#include "audio/GameplayBgMusic.h"

#include "core/Constant.h"
#include "core/PrefManager.h"
#include "platform/scene/Engine.h"

namespace tabby {

namespace {
bool IsGamePlay(const platform::Scene* scene) {
    return scene && scene->name() == SceneNameText(SceneNames::GamePlay);
}
}  // namespace

void GameplayBgMusic::Awake() {
    if (!instance) instance = this;
    audioSource = gameObject().GetComponent<platform::AudioSource>();
    // The bank outlives every scene, so the track follows the scenes: each load of the gameplay scene
    // starts the worn costume's track over, any other scene is silent.
    platform::Handle<GameplayBgMusic> self(this);
    engine().OnSceneLoaded([self](platform::Scene& scene) {
        if (GameplayBgMusic* music = self.Get()) music->SceneLoaded(scene);
    });
}

void GameplayBgMusic::Start() {
    if (IsGamePlay(engine().activeScene())) SetMusicAccordingly();
}

void GameplayBgMusic::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void GameplayBgMusic::SceneLoaded(const platform::Scene& scene) {
    if (IsGamePlay(&scene)) {
        SetMusicAccordingly();
    } else if (auto* source = audioSource.Get()) {
        source->Stop();
    }
}

void GameplayBgMusic::Play(const platform::AudioClipPtr& clip) {
    auto* source = audioSource.Get();
    if (!source) return;
    source->clip = clip;
    source->Play();
}

void GameplayBgMusic::SetMusicAccordingly() {
    if (bgMusics.empty()) return;
    // The number comes from the player's settings file: one this build has no track for plays the
    // normal track rather than reading past the list.
    int costume = PrefManager::SelectedCostumeNumber();
    size_t index =
        costume >= 0 && static_cast<size_t>(costume) < bgMusics.size() ? static_cast<size_t>(costume) : 0;
    selectedMusic = bgMusics[index];
    lastPlayedMusic = selectedMusic;
    Play(selectedMusic);
}

void GameplayBgMusic::ToggleGameplayMusic(bool state) {
    if (auto* source = audioSource.Get()) source->volume = state ? kMusicVolume : 0.0f;
}

void GameplayBgMusic::ChangeMusicOnSuspense() {
    Play(suspenseAudioClip);
}
void GameplayBgMusic::ChangeMusicOnFoodFight() {
    Play(foodFightAudioClip);
}

void GameplayBgMusic::ChangeMusicToNormal() {
    if (!bgMusics.empty()) Play(bgMusics[0]);
}

void GameplayBgMusic::OneEternityLater() {
    if (bgMusics.size() > 1) Play(bgMusics[1]);
}

void GameplayBgMusic::Register(platform::ContentRegistry& registry) {
    using M = GameplayBgMusic;
    registry.Register<GameplayBgMusic>("GameplayBgMusic")
        .Field("bgMusics", &M::bgMusics)
        .Field("suspenseAudioClip", &M::suspenseAudioClip)
        .Field("foodFightAudioClip", &M::foodFightAudioClip)
        .Op("SetMusicAccordingly", &M::SetMusicAccordingly)
        .Op("ToggleGameplayMusic", &M::ToggleGameplayMusic)
        .Op("ChangeMusicOnSuspense", &M::ChangeMusicOnSuspense)
        .Op("ChangeMusicOnFoodFight", &M::ChangeMusicOnFoodFight)
        .Op("ChangeMusicToNormal", &M::ChangeMusicToNormal)
        .Op("OneEternityLater", &M::OneEternityLater);
}

}  // namespace tabby
