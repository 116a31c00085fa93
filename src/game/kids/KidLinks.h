// The kids' view of the rest of the game: the level controller, the cat, the teacher, the level's state,
// the sound bank and the props that take kids over. Each link is looked up at the moment of use and skipped
// when missing.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentValues.h"

#include <string_view>

namespace platform {
class ContentRegistry;
class AudioSource;
class Engine;
class SceneObject;
}  // namespace platform

namespace tabby {

class BagPackPair;
class ConfettiLauncherProp;
class MissKrumb;
class RockingHorseProp;
class SoapSlideProp;
class GameManager;
class SoundBank;

class KidLinks {
  public:
    static GameManager* Controller();
    static MissKrumb* Teacher();
    // The object of the cat's character controller.
    static platform::SceneObject* Cat();
    // The cat is in its scratch attack: kids stay where they are meanwhile.
    static bool CatIsAttacking();
    static bool AllTasksCompleted();
    // The parent of a kid's default panic-run targets (itself the first entry of the kid's run list): the
    // "RunningWayPoints" of the kid's own group, so a kid panics within its area, else the school's.
    static platform::SceneObject* RunTargetsParent(platform::SceneObject& kidRoot);

    static SoundBank* Sounds();
    static platform::AudioSource* GenericSource();
    // Sets `clip` on `source` and plays it from the start; skipped when either is missing.
    static void PlayOn(platform::AudioSource* source, const platform::AudioClipPtr& clip);
    static void PlayOnGeneric(const platform::AudioClipPtr& clip);
    static void StopGeneric();

    // An angry or laughing emoji over `on`, by the emoji spawner when the scene has one.
    static void SpawnEmoji(platform::SceneObject& on, bool angry);
    // The props that take over a step of a kid's reaction; each logs once that the scene has none.
    static BagPackPair* BagPackKids(platform::Engine& engine);
    static ConfettiLauncherProp* ConfettiLauncher(platform::Engine& engine);
    static RockingHorseProp* RockingHorse(platform::Engine& engine);
    static SoapSlideProp* SoapSlide(platform::Engine& engine);
};

}  // namespace tabby
