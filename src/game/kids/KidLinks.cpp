// The kids' links to the level controller, the cat, the teacher, the level's state and the sound bank.
#include "kids/KidLinks.h"

#include "core/CatControls.h"
#include "core/EmojiEvents.h"
#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/MissKrumb.h"
#include "core/PropReactions.h"
#include "core/SceneLinks.h"
#include "core/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"

namespace tabby {

namespace {
// The name of a set of panic-run targets; the teacher's burger run looks for the school's by it too.
constexpr const char* kRunTargets = "RunningWayPoints";
}  // namespace

GameManager* KidLinks::Controller() {
    return GameManager::instance.Get();
}

// The controller's teacher comes first, but only when it really is a MissKrumb; otherwise the
// static instance is used, which can be null.
MissKrumb* KidLinks::Teacher() {
    if (GameManager* gm = Controller())
        if (auto* t = dynamic_cast<MissKrumb*>(gm->teacherAiLocomotion.Get())) return t;
    return MissKrumb::instance.Get();
}

// Tries the controller's playerControllerTP, then its player, then a search of the running engine
// for the tag "Player". The result is null when all three fail, so callers must test it.
platform::SceneObject* KidLinks::Cat() {
    if (GameManager* gm = Controller()) {
        if (auto* p = gm->playerControllerTP.Get()) return p;
        if (auto* p = gm->player.Get()) return p;
    }
    platform::Engine* e = platform::Engine::Current();
    return e ? e->FindWithTag("Player") : nullptr;
}

bool KidLinks::CatIsAttacking() {
    CatControls* movement = nullptr;
    if (GameManager* gm = Controller())
        movement = dynamic_cast<CatControls*>(gm->thirdPersonController.Get());
    // Reached when there is no controller or its thirdPersonController is not a CatControls. If
    // the cat has none either, the answer is false and kids behave as if no attack were on.
    if (!movement)
        if (platform::SceneObject* cat = Cat()) movement = cat->GetComponentInChildren<CatControls>(true);
    return movement && movement->isAttacking;
}

// A missing level manager or level reads as tasks still open, not as done.
bool KidLinks::AllTasksCompleted() {
    LevelManager* levels = LevelManager::Instance.Get();
    LevelData* level = levels ? levels->currentLevel.Get() : nullptr;
    return level && level->allTasksCompleted;
}

// Climbs from the kid's parent to the top and looks at the direct children of each ancestor, so
// the nearest set wins. For a kid in a group that has its own "RunningWayPoints" child, the first
// turn of the loop already returns it.
platform::SceneObject* KidLinks::RunTargetsParent(platform::SceneObject& kidRoot) {
    for (platform::SceneObject* o = kidRoot.parent(); o; o = o->parent())
        for (auto* child : o->children())
            if (child->name == kRunTargets) return child;
    return kidRoot.engine().Find(kRunTargets);
}

SoundBank* KidLinks::Sounds() {
    return SoundBank::instance.Get();
}

platform::AudioSource* KidLinks::GenericSource() {
    SoundBank* s = Sounds();
    return s ? s->genericAudioSource.Get() : nullptr;
}

// The clip replaces whatever the source held, so a source carries one such sound at a time, and a
// new sound on the generic source cuts off the last.
void KidLinks::PlayOn(platform::AudioSource* source, const platform::AudioClipPtr& clip) {
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void KidLinks::PlayOnGeneric(const platform::AudioClipPtr& clip) {
    PlayOn(GenericSource(), clip);
}

void KidLinks::StopGeneric() {
    if (platform::AudioSource* generic = GenericSource()) {
        // The source is shared, so the loop flag is cleared too; otherwise the next clip played on
        // it would repeat.
        generic->loop = false;
        generic->Stop();
    }
}

void KidLinks::SpawnEmoji(platform::SceneObject& on, bool angry) {
    EmojiEvents::Raise(on, angry ? EmojiKind::Angry : EmojiKind::Laugh);
}

// This and the three lookups below search again on each call, and the text only names the prop in
// the warning. Test the result before use, as the confetti ride does.
BagPackPair* KidLinks::BagPackKids(platform::Engine& engine) {
    return FirstActiveOrWarn<BagPackPair>(engine, "bag-pack kids");
}

ConfettiLauncherProp* KidLinks::ConfettiLauncher(platform::Engine& engine) {
    return FirstActiveOrWarn<ConfettiLauncherProp>(engine, "confetti launcher");
}

RockingHorseProp* KidLinks::RockingHorse(platform::Engine& engine) {
    return FirstActiveOrWarn<RockingHorseProp>(engine, "rocking horse");
}

SoapSlideProp* KidLinks::SoapSlide(platform::Engine& engine) {
    return FirstActiveOrWarn<SoapSlideProp>(engine, "soap slide");
}

}  // namespace tabby
