// The gameplay music: the worn costume's track during play, with the food-fight, suspense and
// "one eternity later" tracks, and the chase's ducking.
#pragma once

#include "core/GameLayer.h"
#include "core/GameplayMusic.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace platform {
class ContentRegistry;
class Scene;
}  // namespace platform

namespace tabby {

// Sits on the sound bank's music source, so the music slider and the teacher's ducking reach the track
// that is playing. It plays while the gameplay scene is loaded and falls silent in the other scenes.
class GameplayBgMusic : public GameplayMusic {
  public:
    // One track per costume number; entry 0 is also the normal track, entry 1 the one after the food fight.
    std::vector<platform::AudioClipPtr> bgMusics;
    platform::AudioClipPtr selectedMusic;
    platform::AudioClipPtr lastPlayedMusic;
    platform::Handle<platform::AudioSource> audioSource;  // the source on this object, taken when created
    platform::AudioClipPtr suspenseAudioClip;
    platform::AudioClipPtr foodFightAudioClip;

    // The volume ToggleGameplayMusic gives the track back.
    static constexpr float kMusicVolume = 0.75f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The worn costume's track ("SelectedCostumeNumber"), from its start.
    void SetMusicAccordingly() override;
    // Volume 0.75 on, 0 off (a chase mutes the music, its end brings it back).
    void ToggleGameplayMusic(bool state) override;
    void ChangeMusicOnSuspense() override;
    void ChangeMusicOnFoodFight() override;
    void ChangeMusicToNormal() override;
    void OneEternityLater() override;

    static void Register(platform::ContentRegistry& registry);

  private:
    void Play(const platform::AudioClipPtr& clip);
    void SceneLoaded(const platform::Scene& scene);
};

}  // namespace tabby
