// The teacher's links to the cat, the level controller, the sound bank, the music and the screens.
#include "teacher/TeacherLinks.h"

#include "core/CatControls.h"
#include "core/EmojiEvents.h"
#include "core/GameManager.h"
#include "core/GameplayMusic.h"
#include "core/Hud.h"
#include "core/KidReactions.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PropReactions.h"
#include "core/SceneLinks.h"
#include "core/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "teacher/AiLocomotion.h"

namespace tabby {

namespace {
// Static helpers through which the teacher's code reaches the cat, the level state, the sound bank
// and the screens. Nothing found is kept here: each call starts again from a shared instance such
// as GameManager, SoundBank or Hud and tests it before use, so a call made while one is missing
// does nothing or returns null or false. Introduce and FindWaypointSets work the other way and
// write links into the level controller and the teacher, filling only fields that are still empty.
// The cat lookups fall back from the controller's fields to a search by tag in the current engine.
platform::Engine* CurrentEngine() {
    return platform::Engine::Current();
}

// The patrol sets by the names the school gives their holders.
constexpr const char* kNonCafeSet = "NonCafeWayPoints";
constexpr const char* kCafeSet = "CafeWayPoints";
constexpr const char* kPlayAreaSet = "PlayAreaWayPoints";
constexpr const char* kLibrarySet = "LibraryWayPoints";
constexpr const char* kRunTargets = "RunningWayPoints";
constexpr const char* kFailCamera = "FailCamera";

// Below the level controller's holder of the teacher's sets first: the kids' routes may share a set's name.
void FindIfEmpty(platform::Engine& e, platform::SceneObject* holder,
                 platform::Handle<platform::SceneObject>& field, const char* name) {
    // A set that the scene already names wins; the search by name only fills gaps, so calling this
    // again changes nothing once the field is filled.
    if (field) return;
    platform::SceneObject* found = holder ? holder->Find(name) : nullptr;
    if (!found) found = e.Find(name);
    if (found) field = found;
}
}  // namespace

// Null while no level controller is registered, so callers test the result before using it.
GameManager* TeacherLinks::Controller() {
    return GameManager::instance.Get();
}

// The two controller fields are tested separately, so a scene that names just one of them keeps it
// and gets the other from here. The camera is offered even when there is no level controller,
// because it depends on the Hud alone.
void TeacherLinks::Introduce(AiLocomotion& teacher) {
    if (GameManager* gm = Controller()) {
        if (!gm->teacher) gm->teacher = &teacher.gameObject();
        if (!gm->teacherAiLocomotion) gm->teacherAiLocomotion = &teacher;
    }
    // The camera that films the catch travels with her.
    if (Hud* ui = Hud::instance.Get())
        if (platform::SceneObject* camera = teacher.gameObject().Find(kFailCamera))
            ui->OfferFailCamera(*camera);
}

// Without a level controller or a holder the patrol sets are still searched for by name across the
// scene. The run targets pass a null holder on purpose and go straight to that wider search.
void TeacherLinks::FindWaypointSets(AiLocomotion& teacher) {
    platform::Engine& e = teacher.engine();
    GameManager* gm = Controller();
    platform::SceneObject* holder = gm ? gm->waypointHolder.Get() : nullptr;
    FindIfEmpty(e, holder, teacher.nonCafeWayPoints, kNonCafeSet);
    FindIfEmpty(e, holder, teacher.cafeWayPoints, kCafeSet);
    FindIfEmpty(e, holder, teacher.playAreaWayPoints, kPlayAreaSet);
    FindIfEmpty(e, holder, teacher.libraryWayPoints, kLibrarySet);
    FindIfEmpty(e, nullptr, teacher.gb2, kRunTargets);
}

// The controller holds the teacher under a more general type, so the cast yields null for an empty
// field or a component of another kind. Both cases end at the live teacher that AiLocomotion
// itself reports.
AiLocomotion* TeacherLinks::Teacher() {
    if (GameManager* gm = Controller())
        if (auto* t = dynamic_cast<AiLocomotion*>(gm->teacherAiLocomotion.Get())) return t;
    return AiLocomotion::Live();
}

// Prefers the controller's player field, then its character controller object, then the object
// tagged "Player". CatController tries the first two in the opposite order, so the two differ only
// when the fields name different objects.
platform::SceneObject* TeacherLinks::Cat() {
    if (GameManager* gm = Controller()) {
        if (auto* p = gm->player.Get()) return p;
        if (auto* p = gm->playerControllerTP.Get()) return p;
    }
    // The engine is fetched here because a static method has no component to ask for it, and it
    // can be null when no engine is current.
    platform::Engine* e = CurrentEngine();
    return e ? e->FindWithTag("Player") : nullptr;
}

platform::SceneObject* TeacherLinks::CatController() {
    if (GameManager* gm = Controller()) {
        if (auto* p = gm->playerControllerTP.Get()) return p;
        if (auto* p = gm->player.Get()) return p;
    }
    platform::Engine* e = CurrentEngine();
    return e ? e->FindWithTag("Player") : nullptr;
}

namespace {
// The cat's movement component: the level controller's, else the one on the cat's controller object.
CatControls* CatMovement() {
    // A field that is empty or holds another kind of component fails the cast and falls through to
    // the component on the cat's own object. Reading the attack flag, writing it and ending the
    // attack all come through here, so they act on the same component.
    if (GameManager* gm = TeacherLinks::Controller())
        if (auto* c = dynamic_cast<CatControls*>(gm->thirdPersonController.Get())) return c;
    platform::SceneObject* cat = TeacherLinks::CatController();
    return cat ? cat->GetComponent<CatControls>() : nullptr;
}
}  // namespace

// A cat without a movement component counts as not attacking.
bool TeacherLinks::CatIsAttacking() {
    CatControls* movement = CatMovement();
    return movement && movement->isAttacking;
}

void TeacherLinks::SetCatAttacking(bool attacking) {
    if (CatControls* movement = CatMovement()) movement->isAttacking = attacking;
}

// Goes through the movement component's own DisableAttack, whereas SetCatAttacking writes just the
// flag.
void TeacherLinks::EndCatAttack() {
    if (CatControls* movement = CatMovement()) movement->DisableAttack();
}

// With no level manager or no current level the answer is false, so a level that is not there
// never counts as finished.
bool TeacherLinks::AllTasksCompleted() {
    LevelManager* levels = LevelManager::Instance.Get();
    LevelData* level = levels ? levels->currentLevel.Get() : nullptr;
    return level && level->allTasksCompleted;
}

// Switches the whole object that carries the background music source, not just its playback, so
// the other components on that object are affected too.
void TeacherLinks::SetMusicObjectActive(bool on) {
    if (auto* sounds = SoundBank::instance.Get())
        if (auto* music = sounds->bgAudioSource.Get()) music->gameObject().SetActive(on);
}

platform::AudioSource* TeacherLinks::GameplayMusic() {
    auto* sounds = SoundBank::instance.Get();
    return sounds ? sounds->bgAudioSource.Get() : nullptr;
}

// The source serves only to find the object: the GameplayMusic component beside it does the
// switching. The type is written with its namespace because the method of the same name hides it
// inside this class.
void TeacherLinks::SetGameplayMusic(platform::AudioSource* music, bool on) {
    if (!music) return;
    if (auto* player = music->gameObject().GetComponent<tabby::GameplayMusic>()) player->ToggleGameplayMusic(on);
}

// The burger, cake and iron shows and the prank runs share this one source, so stopping or looping
// it for one of them affects the others.
platform::AudioSource* TeacherLinks::GenericSource() {
    auto* sounds = SoundBank::instance.Get();
    return sounds ? sounds->genericAudioSource.Get() : nullptr;
}

platform::AudioSource* TeacherLinks::TeacherHitSource() {
    auto* sounds = SoundBank::instance.Get();
    return sounds ? sounds->teacherHitAudioSrc.Get() : nullptr;
}

platform::AudioSource* TeacherLinks::CatScratchSource() {
    auto* sounds = SoundBank::instance.Get();
    return sounds ? sounds->CatScratchSource.Get() : nullptr;
}

platform::AudioClipPtr TeacherLinks::HitSound() {
    auto* sounds = SoundBank::instance.Get();
    return sounds ? sounds->hitSound : nullptr;
}

void TeacherLinks::ShowPlayControls(bool on) {
    if (Hud* ui = Hud::instance.Get()) ui->ShowPlayControls(on);
}

void TeacherLinks::ShowCanvas(bool on) {
    if (Hud* ui = Hud::instance.Get()) ui->SetCanvasActive(on);
}

void TeacherLinks::SetFailCamera(bool on) {
    Hud* ui = Hud::instance.Get();
    if (!ui) return;
    if (on) {
        ui->EnableFailCamera();
    } else {
        ui->DisableFailCamera();
    }
}

void TeacherLinks::ShowReviveScreen(bool on) {
    if (Hud* ui = Hud::instance.Get()) ui->ToggleReviveScreen(on);
}

void TeacherLinks::ScreenFadeIn() {
    if (Hud* ui = Hud::instance.Get()) ui->ScreenFadeIn();
}

void TeacherLinks::ResetJoystick() {
    if (Hud* ui = Hud::instance.Get()) ui->ResetJoystick();
}

void TeacherLinks::SetSlapInteractable(bool on) {
    if (Hud* ui = Hud::instance.Get()) ui->ToggleSlapInteractability(on);
}

// Only the first KidReactions found at or below the root is restarted. If there is none, the kid
// is left as it is and a warning is logged.
void TeacherLinks::RestartKid(platform::SceneObject& kidRoot) {
    // The kid's reactions sit on its model, below the root.
    if (auto* kid = kidRoot.GetComponentInChildren<KidReactions>(true)) {
        kid->RestartKidAI();
        return;
    }
    // The kid's name is part of the text that is handed over as both arguments, so kids with
    // different names give different warnings.
    std::string text = "the kid \"" + kidRoot.name + "\" the teacher put down has no reactions to restart";
    kidRoot.engine().log().WarnOnce(text, text);
}

void TeacherLinks::SpawnEmoji(platform::SceneObject& on, bool angry) {
    EmojiEvents::Raise(on, angry ? EmojiKind::Angry : EmojiKind::Laugh);
}

}  // namespace tabby
