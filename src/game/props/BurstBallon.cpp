// The scratch volume: balloons burst, the teacher is scratched, kids are slapped, and the tasks count.
#include "props/BurstBallon.h"

#include "core/GameManager.h"
#include "core/KidReactions.h"
#include "core/LevelManager.h"
#include "core/MissKrumb.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "props/EnableDisableObjects.h"
#include "props/PropTasks.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace tabby {

namespace {

// Turns the touches of one swing into their effects. OnTriggerEnter sorts each touched object by
// its tag and hands it to the balloon, teacher or kid handler; other tags are ignored. teacherHit_
// and kidsHit_ hold who was already hit, and only OnEnable clears them, so the volume has to be
// switched off and on again between swings. Scratches are counted through After, a little later
// and by handle, because the volume may be gone by then. isAI decides whether a scratch counts at
// all.
platform::SceneObject* KidRootOf(platform::SceneObject& struck) {
    for (platform::SceneObject* o = &struck; o; o = o->parent())
        if (o->CompareTag("KidAI") || o->CompareTag("Bully")) return o;
    return &struck;
}

// Clears only the visible flag, here and down through the children. The objects stay active, so
// the balloon's sound and particles can play on after its meshes are gone.
void HideMeshes(platform::SceneObject& o) {
    for (auto* mesh : o.GetComponents<platform::MeshShape>()) mesh->visible = false;
    for (auto* child : o.children()) HideMeshes(*child);
}

}  // namespace

void BurstBallon::Start() {
    levelManager = LevelManager::Instance;
}

void BurstBallon::OnEnable() {
    // Each swing of the paw is a new volume: it may scratch her and each kid once.
    teacherHit_ = false;
    kidsHit_.clear();
}

// The touched collider may sit on a part of the teacher, so MissKrumb is looked up through the
// parents, and a tagged object without one is ignored.
void BurstBallon::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& o = other.gameObject();
    if (o.CompareTag("Ballon")) {
        BurstBalloon(o);
        return;
    }
    if (o.CompareTag("MissKrumb")) {
        if (auto* teacher = o.GetComponentInParent<MissKrumb>()) ScratchTeacher(*teacher);
        return;
    }
    if (o.CompareTag("KidAI") || o.CompareTag("Bully")) SlapKid(o);
}

// The steps run from touch to removal: collider off, task counted, pop and particles started,
// meshes hidden, and after kBalloonHideDelay the whole object switched off. Switching it off at
// once would cut the pop and the particles short.
void BurstBallon::BurstBalloon(platform::SceneObject& balloon) {
    ballon = &balloon;
    engine().log().Info("balloon burst: " + balloon.name);
    // A balloon bursts once: its volume goes with the first touch.
    for (auto* box : balloon.GetComponents<platform::BoxCollider>()) box->SetEnabled(false);
    // Counted at the touch itself, while scratches wait kScratchCountDelay.
    PropTasks::Count(engine(), TaskKind::Balloons);
    if (auto* pop = balloon.GetComponentInChildren<platform::AudioSource>()) pop->Play();
    if (auto* burst = balloon.GetComponentInChildren<platform::ParticleBurst>(true)) {
        // The burst's object is switched on before Play, so it can be kept inactive until the
        // balloon bursts.
        burst->gameObject().SetActive(true);
        burst->Play();
    }
    // The rubber is gone, knot and string with it; the pop's particles stay a moment.
    HideMeshes(balloon);
    // The timer holds a handle, not the reference: if the balloon is destroyed within the half
    // second, Get gives null and nothing is done.
    platform::Handle<platform::SceneObject> gone(&balloon);
    engine().scheduler().Call(
        nullptr,
        [gone] {
            if (auto* b = gone.Get()) b->SetActive(false);
        },
        kBalloonHideDelay);
}

void BurstBallon::ScratchTeacher(MissKrumb& teacher) {
    // Refused while an ability has hold of her, and after the first scratch that landed in this
    // swing.
    if (teacherHit_ || teacher.UnderAbility()) return;
    platform::SceneObject* model = teacher.PrankModel();
    auto* hitBox = model ? model->GetComponent<platform::BoxCollider>() : nullptr;
    // Her hit box rests after a reaction: a scratch then goes through her.
    if (hitBox && !hitBox->enabled()) return;
    // Set only once the checks above have passed, so a refused touch does not use up the swing and
    // a later touch in it can still land.
    teacherHit_ = true;
    engine().log().Info(std::string(isAI ? "a kid slapped" : "the cat scratched") + " Miss Krumb");
    auto* self = dynamic_cast<platform::Component*>(&teacher);
    platform::SceneObject& root = self->gameObject();
    glm::vec3 towards = transform().position() - root.transform().position();
    // The height is dropped so that she turns about the vertical axis only and does not tilt
    // towards the paw.
    towards.y = 0.0f;
    // With the volume straight above or below her there is no direction to face, so she keeps her
    // heading.
    if (glm::length(towards) > 1e-3f) {
        // Zero degrees faces +Z. A paw 2 units away along +X gives atan2(2, 0), a yaw of 90; one
        // along -Z gives 180.
        const float yaw = glm::degrees(std::atan2(towards.x, towards.z));
        platform::Tween::Rotate(root.transform(), glm::vec3(0.0f, yaw, 0.0f), kTeacherTurnSeconds);
    }
    // From here the enabled check above refuses further scratches, from later swings too, until
    // her box is switched on again.
    if (hitBox) hitBox->SetEnabled(false);
    if (auto* animator = model ? model->GetComponent<platform::Animator>() : nullptr)
        animator->SetTrigger("CatScratch");
    // Her scratch marks come and go by their own timings, from the start each time.
    if (auto* marks = root.GetComponentInChildren<EnableDisableObjects>(true)) {
        marks->SetEnabled(false);
        marks->SetEnabled(true);
    }
    teacher.ScratchedHalt();
    // Written for the cat as well as for a kid, so a cat's scratch clears the mark an earlier
    // kid's slap left.
    if (GameManager* gm = GameManager::instance.Get()) gm->slapByAI = isAI;
    // A kid's slap has had its whole effect by now; only the cat's scratch goes on to the sound
    // and the tasks.
    if (isAI) return;
    // Two timers of equal length: one scratch on her adds a step to ScratchTeacher and one to
    // ScratchKid.
    After(kScratchCountDelay, &BurstBallon::AttackScenerioDelay);
    After(kScratchCountDelay, &BurstBallon::KidScratchCount);
}

void BurstBallon::SlapKid(platform::SceneObject& struck) {
    platform::SceneObject* root = KidRootOf(struck);
    // A kid already in the list is dropped before the log, the reaction and the count, so touching
    // it again in the same swing changes nothing.
    if (std::any_of(kidsHit_.begin(), kidsHit_.end(), [root](const auto& h) { return h.Get() == root; }))
        return;
    kidsHit_.emplace_back(root);
    kid = root;
    engine().log().Info(std::string(isAI ? "a kid slapped " : "the cat scratched ") + root->name);
    // A kid without KidReactions shows no reaction, but a cat's scratch on it still counts below.
    if (auto* target = root->GetComponentInChildren<KidReactions>(true)) target->PrankSlap();
    if (!isAI) After(kScratchCountDelay, &BurstBallon::KidScratchCount);
}

// The handle is resolved when the timer fires: a disabled volume still gets its call, a destroyed
// one is skipped.
void BurstBallon::After(float seconds, void (BurstBallon::*call)()) {
    platform::Handle<BurstBallon> self(this);
    engine().scheduler().Call(
        nullptr,
        [self, call] {
            if (auto* me = self.Get()) (me->*call)();
        },
        seconds);
}

void BurstBallon::AttackScenerioDelay() {
    // The sound needs both a source and a clip; the task is counted with or without them.
    if (auto* source = audioSource.Get(); source && slapSound) {
        source->clip = slapSound;
        source->Play();
    }
    PropTasks::Count(engine(), TaskKind::ScratchTeacher);
}

void BurstBallon::KidScratchCount() {
    // Read again when the timer fires, so the flag's value at that moment decides, not only its
    // value at the hit.
    if (isAI) return;
    PropTasks::Count(engine(), TaskKind::ScratchKid);
}

// levelManager and the two records of the swing are not listed, since Start and OnEnable set them
// at run time.
void BurstBallon::Register(platform::ContentRegistry& r) {
    r.Register<BurstBallon>("BurstBallon")
        .Field("ballon", &BurstBallon::ballon)
        .Field("kid", &BurstBallon::kid)
        .Field("isAI", &BurstBallon::isAI)
        .Field("audioSource", &BurstBallon::audioSource)
        .Field("slapSound", &BurstBallon::slapSound)
        .Op("AttackScenerioDelay", &BurstBallon::AttackScenerioDelay);
}

}  // namespace tabby
