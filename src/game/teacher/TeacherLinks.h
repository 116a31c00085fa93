// The teacher's view of the rest of the game: the cat, the level controller, the level's state, the sound
// bank, the music and the screens. Each link is looked up at the moment of use and skipped when missing.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioClip.h"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace tabby {

class AiLocomotion;
class GameManager;

class TeacherLinks {
  public:
    // Tells the level controller who the teacher is when the scene does not say.
    static void Introduce(AiLocomotion& teacher);
    // The patrol sets and the run targets by their objects' names, for the sets the scene does not name.
    static void FindWaypointSets(AiLocomotion& teacher);
    static AiLocomotion* Teacher();
    // The level controller of the loaded level.
    static GameManager* Controller();

    // The cat: its object, and the object of its character controller (the same object for our cat).
    static platform::SceneObject* Cat();
    static platform::SceneObject* CatController();
    static bool CatIsAttacking();
    static void SetCatAttacking(bool attacking);
    // The scratch animation is over: the cat's controller leaves its attack.
    static void EndCatAttack();

    static bool AllTasksCompleted();

    // Music and the sound bank.
    static void SetMusicObjectActive(bool on);
    static platform::AudioSource* GameplayMusic();
    static void SetGameplayMusic(platform::AudioSource* music, bool on);
    static platform::AudioSource* GenericSource();
    static platform::AudioSource* TeacherHitSource();
    static platform::AudioSource* CatScratchSource();
    static platform::AudioClipPtr HitSound();

    // Screens.
    // Hides the look region and the canvas at a catch; shows them with the objective overlay afterwards.
    static void ShowPlayControls(bool on);
    static void ShowCanvas(bool on);
    static void SetFailCamera(bool on);
    static void ShowReviveScreen(bool on);
    static void ScreenFadeIn();
    static void ResetJoystick();
    static void SetSlapInteractable(bool on);

    // Kids.
    static void RestartKid(platform::SceneObject& kidRoot);
    static void SpawnEmoji(platform::SceneObject& on, bool angry);
};

}  // namespace tabby
