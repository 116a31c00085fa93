// A thrown item's contact handler: what it struck decides the teacher's or a
// kid's reaction, the puddle or pencils it leaves, its break, and the hit tasks
// it advances.
#include "player/PickableItemImpact.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/KidReactions.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/MissKrumb.h"
#include "core/PrefManager.h"
#include "core/PropReactions.h"
#include "core/SceneLinks.h"
#include "core/SoundBank.h"
#include "core/TaskProtocol.h"
#include "platform/anim/Animator.h"
#include "platform/content/Library.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "player/PickableItem.h"

namespace tabby {

namespace {

constexpr float kAngerDelay = 1.0f;          // seconds from a hit to the teacher's steam, and its length
constexpr double kPuddleReturnDelay = 1.25;  // seconds before a water bottle is back in its place
constexpr float kRagdollForce = 10.0f;

SoundBank* Bank() {
    return SoundBank::instance.Get();
}

// Sets a clip on a source and plays it from the start.
void Play(const SoundBank::Source& source, const SoundBank::Clip& clip) {
    if (auto* s = source.Get()) {
        s->clip = clip;
        s->Play();
    }
}

void HitSound() {
    if (auto* bank = Bank()) Play(bank->genericAudioSource, bank->hitSound);
}

void KidLine() {
    if (auto* bank = Bank()) bank->PlayRandomKidDialogue();
}

void MusicOff() {
    if (auto* bank = Bank())
        if (auto* music = bank->bgAudioSource.Get()) music->gameObject().SetActive(false);
}

// The kid a contact belongs to: the struck object or the nearest ancestor tagged "KidAI".
platform::SceneObject* KidRoot(platform::SceneObject& it) {
    for (platform::SceneObject* o = &it; o; o = o->parent())
        if (o->CompareTag("KidAI")) return o;
    return &it;
}

// The kid's hit reaction, on its model below the root.
KidReactions* KidOf(platform::SceneObject& it) {
    return KidRoot(it)->GetComponentInChildren<KidReactions>(true);
}

// The bully's own reaction, on the bully or below it.
void BullyHit(platform::SceneObject& bully) {
    if (auto* reaction = bully.GetComponentInChildren<BullyReactions>(/*includeInactive=*/true)) {
        reaction->OnHitReaction();
    } else {
        WarnMissing(bully.engine(), "bully hit reaction");
    }
}

// The level's bully: the one the level holds, else the one standing in the scene.
BullyReactions* LevelBully(platform::Engine& engine, LevelData* level) {
    if (level)
        if (auto* bully = dynamic_cast<BullyReactions*>(level->bully.Get())) return bully;
    return FirstActive<BullyReactions>(engine);
}

}  // namespace

void PickableItemImpact::OnContact(PickableItem& item, platform::SceneObject& it,
                                   const platform::Collision& collision) {
    if (it.CompareTag("Player")) return;
    if (it.CompareTag("KidAI") && LevelManager::PlayingRules().bully) {
        // Anything that flies, falls or rolls into a kid on the bully's level sets the bully off, and
        // nothing else happens. A kid that walks into an item lying still (a power-up on the classroom
        // floor, a throw that missed), nor by that item rolling on from the kick, has not been hit: it
        // would start the food fight, and count its task, with the cat nowhere near.
        if (!item.movingBeforeStep_ || item.kickedByKid_) {
            item.kickedByKid_ = true;
            return;
        }
        if (BullyReactions* bully = LevelBully(item.engine(), item.Level()))
            bully->OnHitReaction();
        else
            WarnMissing(item.engine(), "bully hit reaction");
        return;
    }
    // A thrown item on a bag-pack kid lets its partner go (the pair ignores kids not of it).
    if (item.isThrownByPlayer && it.CompareTag("KidAI"))
        if (KidReactions* kid = KidOf(it))
            if (auto* pair = FirstActive<BagPackPair>(item.engine()))
                pair->DisableOtherKid(*kid->PrankModel());
    ImpactRow(item, it, collision);
    bool stop = false;
    TeacherHitRecord(item, it, stop);
    if (stop) return;
    item.Break();
    if (item.checkTask) TaskProgress(item, it);
}

bool PickableItemImpact::ImpactRow(PickableItem& item, platform::SceneObject& it,
                                   const platform::Collision& collision) {
    if (!item.isThrownByPlayer) return false;
    SoundBank* bank = Bank();
    MissKrumb* teacher = MissKrumb::instance.Get();
    GameManager* gm = GameManager::instance.Get();
    const platform::SceneObject& self = item.gameObject();
    auto flag = [teacher](bool disco, bool beeHive) {
        if (!teacher) return;
        teacher->isHitByObjectByPlayer = true;
        teacher->DistractedMissKrumbByPropSound(disco, beeHive);
    };
    // The delayed calls belong to the item and die with it.
    PickableItem* owner = &item;
    auto delayed = [owner](TaskKind kind) {
        owner->Invoke([owner, kind] { owner->DelayedTaskStep(kind); }, PickableItem::kTaskDelaySeconds);
    };

    if (it.CompareTag("MissKrumb")) {
        // An ability item freezes her in its own reaction (player/PowerupTrigger): no angry hit, no chase.
        if (item.isAbility) return true;
        if (self.CompareTag("DiscoBall")) {
            HitSound();
            MusicOff();
            if (teacher) teacher->PlayDiscoDance();
            flag(true, false);
            if (gm) gm->MakeKidsDance();
            item.DisableIn(0.0f);
        } else if (self.CompareTag("BeeHive")) {
            MusicOff();
            HitSound();
            flag(false, true);
            item.DisableIn(0.0f);
        } else if (self.CompareTag("Ketchup")) {
            if (bank) Play(bank->genericAudioSource, bank->ketchupHitSound);
            if (teacher) teacher->PlayMissKrumbKetchupHitReaction();
            delayed(TaskKind::Ketchup);
            item.DisableIn(0.0f);
        } else if (self.CompareTag("Plunger")) {
            if (bank) Play(bank->genericAudioSource, bank->plungerHitSound);
            if (teacher) teacher->PlayMissKrumbPlungerReaction();
            item.ReturnToPos();
            delayed(TaskKind::Plunger);
            item.DisableIn(0.1f);
        } else if (self.CompareTag("FartBomb")) {
            HitSound();
            if (teacher) teacher->PlayMissKrumbFartLaunch();
            item.ReturnToPos();
            delayed(TaskKind::FartBomb);
            item.DisableIn(0.1f);
        } else if (self.CompareTag("Banana")) {
            if (bank) Play(bank->genericAudioSource, bank->ketchupHitSound);
            if (teacher) teacher->MakeMissKrumbBananaSlipping();
            item.DisableIn(0.0f);
        } else {
            HitSound();
            if (teacher) teacher->PlayHitAudio();
            if (bank) Play(bank->genericAudioSource, bank->missKrumbAngrySound);
            item.StartRoutine(AngerRoutine());
            flag(false, false);
            item.ReturnToPos();
        }
        return true;
    }
    const bool kidTag = it.CompareTag("KidAI");
    KidReactions* kid = kidTag ? KidOf(it) : nullptr;
    if (kidTag && self.CompareTag("DiscoBall")) {
        MusicOff();
        if (bank)
            if (auto* disco = bank->DiscoMusicAudioSource.Get()) {
                disco->clip = bank->kidDiscoSound;
                disco->loop = true;
                disco->Play();
            }
        if (kid) kid->OnHitReactionKid(true, false);
        item.DisableIn(0.0f);
        return true;
    }
    if (it.CompareTag("Bully")) {
        HitSound();
        BullyHit(it);
        item.ReturnToPos();
        return true;
    }
    if (kidTag && self.CompareTag("BeeHive")) {
        KidLine();
        MusicOff();
        if (bank) Play(bank->genericAudioSource, bank->beehiveKidSound);
        if (kid) kid->OnHitReactionKid(false, true);
        item.DisableIn(0.0f);
        return true;
    }
    if (kidTag && self.CompareTag("Ketchup")) {
        KidLine();
        if (kid) kid->MarkKetchupHit();
        if (gm) gm->MoveKidsCafe();
        HitSound();
        if (kid) kid->OnKetchupHitReaction();
        delayed(TaskKind::Ketchup);
        return true;
    }
    if (kidTag && self.CompareTag("Banana")) {
        KidLine();
        HitSound();
        if (kid) kid->MoveKidToBananaSlipPosition();
        item.DisableIn(0.0f);
        return true;
    }
    if (kidTag && self.CompareTag("Calculator")) {
        KidLine();
        if (bank) Play(bank->genericAudioSource, bank->kidCalculatorScream);
        if (kid) kid->MakeKidCount();
        return true;
    }
    if (kidTag && self.CompareTag("Plunger")) {
        KidLine();
        if (bank)
            if (auto* s = bank->genericAudioSource.Get()) s->clip = bank->plungerHitSound;
        item.ReturnToPos();
        if (bank)
            if (auto* s = bank->genericAudioSource.Get()) s->Play();
        if (kid) kid->KidPlungerHit();
        item.DisableIn(0.1f);
        delayed(TaskKind::Plunger);
        return true;
    }
    if (kidTag && self.CompareTag("FartBomb")) {
        KidLine();
        HitSound();
        if (kid) kid->KidFartBombReaction();
        item.ReturnToPos();
        item.DisableIn(0.1f);
        delayed(TaskKind::FartBomb);
        return true;
    }
    if (kidTag && self.CompareTag("ChalkPowder")) {
        KidLine();
        HitSound();
        if (kid) kid->KidSneezeReaction();
        item.DisableIn(0.1f);
        return true;
    }
    if (kidTag && item.OfferKind() == PickableTypes::ColorBottle) {
        KidLine();
        if (kid) kid->OnColorBottleHit();
        return true;
    }
    if (it.CompareTag("Floor") && self.CompareTag("GeometryBox")) {
        if (gm && !gm->pencilsStack.empty())
            item.engine().content().Instantiate(gm->pencilsStack.name, collision.point,
                                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        item.ReturnToPos();
        return true;
    }
    if (kidTag) {
        KidLine();
        HitSound();
        if (kid) kid->LeaveQueue();
        RageDoll(kid);
        return true;
    }
    if (it.CompareTag("Floor") && self.CompareTag("WaterBottle")) {
        if (gm && !gm->waterPuddle.empty())
            item.engine().content().Instantiate(gm->waterPuddle.name, collision.point,
                                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        item.isThrownByPlayer = false;
        item.Invoke([owner] { owner->ReturnToPos(); }, static_cast<float>(kPuddleReturnDelay));
        return true;
    }
    return false;
}

platform::Routine PickableItemImpact::AngerRoutine() {
    co_await platform::WaitSeconds(kAngerDelay);
    MissKrumb* teacher = MissKrumb::instance.Get();
    if (teacher)
        if (auto* steam = teacher->AngryParticle.Get()) {
            steam->SetActive(true);
            if (auto* burst = steam->GetComponentInChildren<platform::ParticleBurst>()) burst->Play();
        }
    if (auto* bank = Bank()) Play(bank->genericAudioSource, bank->missKrumbAngrySound1);
    co_await platform::WaitSeconds(kAngerDelay);
    if ((teacher = MissKrumb::instance.Get()))
        if (auto* steam = teacher->AngryParticle.Get()) steam->SetActive(false);
}

void PickableItemImpact::TeacherHitRecord(PickableItem& item, platform::SceneObject& it, bool& stop) {
    MissKrumb* teacher = MissKrumb::instance.Get();
    if (it.CompareTag("MissKrumb") && teacher && !teacher->isHitByObjectByPlayer && item.isThrownByPlayer) {
        Constant::LogDesignEvent("GamePlay:TeacherActivity:GetHit");
        teacher->PlayHitAudio();
        teacher->PlayAlertAudio();
        LevelData* level = item.Level();
        if (level) {
            switch (TaskProtocol::TeacherHitRecord(*level, item.itemName)) {
                case TaskProtocol::Count::NoTask:
                    break;
                case TaskProtocol::Count::NotListed:
                    item.ResetScale();
                    break;
                case TaskProtocol::Count::Counted:
                    item.checkTask = true;
                    item.ResetScale();
                    break;
                case TaskProtocol::Count::TargetReached:
                    item.checkTask = false;
                    item.ResetScale();
                    break;
            }
        }
        if (!(level && level->allTasksCompleted) && !teacher->isHitByObjectByPlayer && !item.isAbility) {
            teacher->isHitByObjectByPlayer = true;
            teacher->DistractedMissKrumbByPropSound(false, false);
        }
        item.isThrownByPlayer = false;
        item.checkTask = true;
        return;
    }
    if (!item.isThrownByPlayer) return;
    item.ResetScale();
    // A bottle or a box keeps flying as thrown until it meets the floor, where it
    // leaves its mark.
    PickableTypes kind = item.OfferKind();
    if (kind == PickableTypes::WaterBottle || kind == PickableTypes::GeometryBox) {
        stop = true;
        return;
    }
    item.isThrownByPlayer = false;
}

void PickableItemImpact::TaskProgress(PickableItem& item, platform::SceneObject& it) {
    LevelData* level = item.Level();
    if (!level) return;
    if (level->taskNo >= level->totalTasks) {
        // The last task was counted at the throw or at an earlier contact: the level is over, once.
        item.TaskComplete();
        item.checkTask = false;
        return;
    }
    // A hit that finished the level's last task leaves the check set: the level then completes shortly, or
    // at the item's next contact, whichever comes first.
    using HitCount = TaskProtocol::HitCount;
    if (it.CompareTag("MissKrumb") &&
        TaskProtocol::ThrownHitCount(*level, TaskKind::TeacherHits, item) == HitCount::LastTaskDone) {
        item.checkTask = true;
        return;
    }
    if (it.CompareTag("KidAI") &&
        TaskProtocol::ThrownHitCount(*level, TaskKind::KidHits, item) == HitCount::LastTaskDone) {
        item.checkTask = true;
        return;
    }
    TaskProtocol::ShowThrowOrBreakLine(*level);
    // Spent by this contact whatever it struck: a thrown item that missed must not count later, when the
    // teacher or a kid walks into it where it lies.
    item.checkTask = false;
}

void PickableItemImpact::RageDoll(KidReactions* kid) {
    if (!kid) return;
    kid->ThrowAsRagdoll(kRagdollForce);
    // The kid's own clock gets it up: the item may be out of the scene by then (picked up again, it rides
    // in the paw inactive), and a routine of the item's would die with it and leave the kid down for good.
    kid->StartRoutine(ResetObjects(kid));
}

platform::Routine PickableItemImpact::ResetObjects(platform::Handle<KidReactions> kidHandle) {
    co_await platform::WaitSeconds(PickableItem::kRagdollSeconds);
    if (KidReactions* kid = kidHandle.Get()) kid->ReassembleAfterThrow();
}

}  // namespace tabby
