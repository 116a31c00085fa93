// The cafeteria's vending machine.
#include "props/InteractionObject.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/GameplayMusic.h"
#include "core/Hud.h"
#include "core/KidReactions.h"
#include "core/LevelManager.h"
#include "core/SceneLinks.h"
#include "core/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "props/PropInteraction.h"
#include "props/PropTasks.h"
#include "props/RedirectToMe.h"

#include <algorithm>
#include <cmath>

namespace tabby {

// Runs the vending machine prank from the button press to the reset of the kids. ButtonFunction
// asks for the screwdriver, locks the machine through isAccessible and starts a routine that turns
// on the gather volume, shakes the machine and, after a delay, calls StartSodaBlast. That fires a
// can at the end of each tween loop; the last loop unlocks the machine and starts the delayed
// reset of the kids. Tween and timer callbacks hold a handle, since the machine may be gone when
// they run.
void InteractionObject::Start() {
    _levelManager = LevelManager::Instance.Get();
    // Counts the whole cycles that fit in the firing time: 6 seconds with a cycle of 0.9 would
    // give 6.67, so 6 loops. A cycle of zero or less gives no loops instead of a division by zero.
    totalLoops = cycleDuration > 0.0f ? static_cast<int>(std::floor(kFiringSeconds / cycleDuration)) : 0;
}

void InteractionObject::Update() {
    const auto& keys = engine().input().keys;
    // The key reaches ButtonFunction without the trigger volume, so the checks there must hold by
    // themselves.
    if (std::find(keys.begin(), keys.end(), "Home") != keys.end()) ButtonFunction();
}

void InteractionObject::OnTriggerEnter(platform::Collider& other) {
    if (!PropInteraction::IsCat(other) || !isAccessible) return;
    platform::Handle<InteractionObject> self(this);
    PropInteraction::Offer(engine(), [self] {
        if (auto* machine = self.Get()) machine->ButtonFunction();
    });
}

void InteractionObject::OnTriggerExit(platform::Collider& other) {
    // Withdrawn whatever isAccessible says, because the machine may have been locked after the
    // offer was made.
    if (PropInteraction::IsCat(other)) PropInteraction::Withdraw(engine());
}

void InteractionObject::ButtonFunction() {
    // The screwdriver is taken from the cat further down, so itemApplied remembers it: a press
    // during the blast finds other hands but no longer brings up the hint.
    if (PropInteraction::Carried(engine()) == PickableTypes::Screwdriver) {
        itemApplied = true;
    } else if (!itemApplied) {
        if (Hud* ui = Hud::instance.Get()) ui->ShowPropToast(Hud::PropToast::VendingMachine);
        return;
    }
    // Tampered with already: the blast is on its way.
    if (!isAccessible) return;
    Constant::LogDesignEvent("Gameplay:VendingMachine:Interact");
    // Locked before the routine starts, so a second press during buildup or firing returns above
    // and cannot start another blast.
    isAccessible = false;
    StartRoutine(StartSodaBlastAfterDelay(kBuildupSeconds));
    if (auto* music = GameplayMusic::instance.Get())
        music->ChangeMusicOnSuspense();
    else
        WarnMissing(engine(), "gameplay music for the vending machine's suspense");
    PropInteraction::TakeCarriedItem(engine());
    // Stays off until the callback that ends the firing turns it on again.
    if (auto* c = objectCollider.Get()) c->SetEnabled(false);
    if (Hud* ui = Hud::instance.Get()) ui->ShowPropToast(Hud::PropToast::CustomItemApplication);
    if (GameManager* gm = GameManager::instance.Get())
        for (auto& root : gm->AIKids)
            if (auto* kid = root ? root->GetComponentInChildren<KidReactions>(true) : nullptr)
                kid->LeaveQueue();
}

platform::Routine InteractionObject::StartSodaBlastAfterDelay(float delay) {
    // The volume is switched on before it is told to gather. Without one the blast still goes
    // ahead, after a warning.
    if (RedirectToMe* gather = redirectionScript.Get()) {
        gather->gameObject().SetActive(true);
        gather->RedirectToMeFunction();
    } else {
        engine().log().WarnOnce("gather " + gameObject().name,
                                gameObject().name + ": a vending machine without its gather volume");
    }
    // Not waited for: the shake plays during the delay, and the delay alone decides when the blast
    // starts.
    AnimateBuildup();
    co_await platform::WaitSeconds(delay);
    StartSodaBlast();
}

// One round takes 0.3 + 0.1 + 0.1 + 0.05 = 0.55 seconds, so the five take 2.75. The last step
// returns the scale to 1, so that each round starts from the normal size.
void InteractionObject::AnimateBuildup() {
    platform::Transform& machine = transform();
    platform::Tween::Sequence(this)
        .Append(platform::Tween::ShakePosition(machine, 0.3f, 0.1f, 10, 90.0f, false, true))
        .Append(platform::Tween::Scale(machine, glm::vec3(1.2f, 0.8f, 1.0f), 0.1f))
        .Append(platform::Tween::Scale(machine, glm::vec3(0.8f, 1.2f, 1.0f), 0.1f))
        .Append(platform::Tween::Scale(machine, glm::vec3(1.0f), 0.05f))
        .SetLoops(5);
}

void InteractionObject::StartSodaBlast() {
    if (GameManager* gm = GameManager::instance.Get())
        gm->PlayKidsSodaBlastReaction();
    else
        WarnMissing(engine(), "level controller for the soda blast");
    cansFired_ = 0;
    platform::Handle<InteractionObject> self(this);
    // A loop lasts 0.3 seconds, so a totalLoops of 20 means 20 shots in 6 seconds. cycleDuration
    // changes the number of shots, not their pace.
    platform::Transform& machine = transform();
    // One shudder a shot, forth and back: each loop ends with a can.
    platform::Tween::Sequence(this)
        .Append(platform::Tween::Scale(machine, glm::vec3(1.1f, 0.9f, 1.0f), 0.1f))
        .Append(platform::Tween::Scale(machine, glm::vec3(0.9f, 1.1f, 1.0f), 0.1f))
        .Append(platform::Tween::Scale(machine, glm::vec3(1.0f), 0.1f))
        .SetLoops(totalLoops, platform::LoopType::Yoyo)
        .OnStepComplete([self] {
            InteractionObject* m = self.Get();
            if (!m) return;
            if (SoundBank* s = SoundBank::instance.Get()) {
                if (auto* source = s->genericAudioSource.Get()) {
                    source->clip = s->vendingMachineCanThrow;
                    source->Play();
                }
            }
            m->ShootSodaCanWithParticle();
        })
        .OnComplete([self] {
            InteractionObject* m = self.Get();
            if (!m) return;
            m->transform().SetLocalScale(glm::vec3(1.0f));
            if (auto* music = GameplayMusic::instance.Get()) music->ChangeMusicToNormal();
            if (RedirectToMe* gather = m->redirectionScript.Get()) {
                // Emptied and switched off, so that the next blast gathers its kids afresh.
                gather->kidsInArea.clear();
                gather->gameObject().SetActive(false);
            }
            m->StartRoutine(m->ResetObjects());
            // The machine can be used again at once, while the reset of the kids is still waiting.
            // Clearing itemApplied makes the next blast cost another screwdriver.
            m->isAccessible = true;
            m->itemApplied = false;
            if (auto* c = m->objectCollider.Get()) c->SetEnabled(true);
        });
    // Timed from the start of the firing and apart from the tween, so the task counts however many
    // cans come out.
    Invoke(
        [self] {
            if (auto* m = self.Get()) m->TaskDelay();
        },
        kTaskDelaySeconds);
}

// Returns null if no can is set or none could be created, and counts only cans that exist. A can
// without a rigidbody is still returned, but is not thrown.
platform::SceneObject* InteractionObject::SpawnCan() {
    if (sodaCanPrefab.empty()) {
        engine().log().WarnOnce("soda can " + gameObject().name,
                                gameObject().name + ": a vending machine without its can");
        return nullptr;
    }
    const glm::vec3 at = spawnPoint ? spawnPoint->transform().position() : transform().position();
    platform::SceneObject* can =
        engine().content().Instantiate(sodaCanPrefab.name, at, glm::quat(1, 0, 0, 0));
    if (!can) return nullptr;
    ++cansFired_;
    if (auto* rb = can->GetComponent<platform::Rigidbody>()) {
        auto& random = engine().random();
        glm::vec3 direction(random.RangeFloatInclusive(-1.0f, 1.0f), random.RangeFloatInclusive(0.1f, 0.3f),
                            random.RangeFloatInclusive(-1.0f, 1.0f));
        // Y is at least 0.1, so the vector is never zero and the can always starts somewhat
        // upward. At length 1, every can gets the same impulse whatever was drawn: (0.6, 0.2, 0)
        // becomes about (0.95, 0.32, 0).
        direction = glm::normalize(direction);
        rb->AddForce(direction * shootForce, platform::ForceMode::Impulse);
        // A random point inside the unit sphere, drawn by rejection.
        glm::vec3 spin;
        // Draws again while the point lies in a corner of the cube outside the sphere: (0.9, 0.8,
        // 0.1) has a squared length of 1.46 and is rejected. This keeps the spin from favouring
        // the diagonals and, after the scaling below, its length within 10.
        do {
            spin = {random.RangeFloatInclusive(-1.0f, 1.0f), random.RangeFloatInclusive(-1.0f, 1.0f),
                    random.RangeFloatInclusive(-1.0f, 1.0f)};
        } while (glm::dot(spin, spin) > 1.0f);
        rb->SetAngularVelocity(spin * 10.0f);
    }
    return can;
}

void InteractionObject::ShootSodaCanWithParticle() {
    StartRoutine(ShootWithParticle());
}

platform::Routine InteractionObject::ShootWithParticle() {
    if (auto* puff = explosionParticle.Get()) puff->SetActive(true);
    SpawnCan();
    co_await platform::WaitSeconds(kPuffSeconds);
    // Looked up again, as the puff may have been destroyed during the wait.
    if (auto* puff = explosionParticle.Get()) puff->SetActive(false);
}

void InteractionObject::ShootOneSodaCan() {
    SpawnCan();
}

platform::Routine InteractionObject::ResetObjects() {
    co_await platform::WaitSeconds(kResetSeconds);
    // The kids the cans knocked over are put back together first (the level controller's list, emptied),
    // then every kid, out of the queues, walks its round again.
    GameManager* gm = GameManager::instance.Get();
    if (gm) {
        for (auto& root : gm->AIKids)
            if (auto* kid = root ? root->GetComponentInChildren<KidReactions>(true) : nullptr)
                kid->LeaveQueue();
        gm->ResetAllKidsAfterRagdoll();
    }
    // Comes last, and runs with or without a level controller.
    ResetAllKids();
}

void InteractionObject::ResetAllKids() {
    PropInteraction::ResetAllKids(engine());
}

// Content can call this directly too; the task then counts at once, without the delay
// StartSodaBlast puts before it.
void InteractionObject::TaskDelay() {
    PropTasks::Count(engine(), TaskKind::Vending);
}

void InteractionObject::Register(platform::ContentRegistry& registry) {
    using I = InteractionObject;
    // Start works out totalLoops again from cycleDuration, so a value set here for totalLoops does
    // not last; set the cycle instead.
    registry.Register<InteractionObject>("InteractionObject")
        .Field("objectCollider", &I::objectCollider)
        .Field("sodaCanPrefab", &I::sodaCanPrefab)
        .Field("spawnPoint", &I::spawnPoint)
        .Field("numberOfCans", &I::numberOfCans)
        .Field("shootForce", &I::shootForce)
        .Field("delayBetweenShots", &I::delayBetweenShots)
        .Field("cycleDuration", &I::cycleDuration)
        .Field("totalLoops", &I::totalLoops)
        .Field("isAccessible", &I::isAccessible)
        .Field("redirectionScript", &I::redirectionScript)
        .Field("explosionParticle", &I::explosionParticle)
        .Field("itemApplied", &I::itemApplied)
        .Op("ButtonFunction", &I::ButtonFunction)
        .Op("AnimateBuildup", &I::AnimateBuildup)
        .Op("StartSodaBlast", &I::StartSodaBlast)
        .Op("ShootSodaCanWithParticle", &I::ShootSodaCanWithParticle)
        .Op("ShootOneSodaCan", &I::ShootOneSodaCan)
        .Op("ResetAllKids", &I::ResetAllKids)
        .Op("TaskDelay", &I::TaskDelay);
}

}  // namespace tabby
