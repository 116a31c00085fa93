// The slip traps' shared lure, trigger and count.
#include "props/SlipTrap.h"

#include "core/GameManager.h"
#include "core/KidReactions.h"
#include "core/LevelManager.h"
#include "core/MissKrumb.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "props/PlayerKidReactions.h"
#include "props/PropTasks.h"

namespace tabby {

// Runs the common part of a slip trap. On being enabled it lures some kids towards itself, its
// trigger sorts whoever steps in by tag and hands them to the subclass's OnTeacher, OnCat or
// OnKid, and on destruction it lets the lured kids go. RedirectToMe fills kidsForPuddle and
// ResetKids empties it. After a slip a subclass can call SlipDelayLater, whose SlipDelay is the
// place to call CountSlip.
void SlipTrap::Start() {
    _levelManager = LevelManager::Instance;
}

void SlipTrap::OnEnable() {
    RedirectToMe();
}

void SlipTrap::OnDestroy() {
    ResetKids();
}

platform::SceneObject& SlipTrap::TrapRoot() {
    return gameObject();
}

void SlipTrap::RedirectToMe() {
    GameManager* gm = GameManager::instance.Get();
    // An empty list has to be turned away here, because the draw below needs at least one entry to
    // index.
    if (!gm || gm->AIKids.empty()) return;
    if (gm->isFoodFight && !LuresDuringFoodFight()) return;
    const glm::vec3 here = transform().position();
    for (int i = 0; i < kLureDraws; ++i) {
        // Draws may repeat and a failed one is not made up for: five draws that give kids 2, 5, 2,
        // 0 and a disabled kid lure three kids, not five.
        const int pick = engine().random().RangeInt(0, static_cast<int>(gm->AIKids.size()));
        platform::SceneObject* root = gm->AIKids[static_cast<size_t>(pick)].Get();
        if (!root) continue;
        auto* agent = root->GetComponent<platform::NavAgent>();
        if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) continue;
        auto* target = root->GetComponentInChildren<KidReactions>(true);
        if (!target) continue;
        kidsForPuddle.emplace_back(target);
        target->WalkDistractedTo(here, kLureSpeed);
    }
}

void SlipTrap::ResetKids() {
    // The list holds plain component handles, so the cast brings the KidReactions back; a handle
    // that yields null casts to null and is skipped.
    for (auto& h : kidsForPuddle)
        if (auto* target = dynamic_cast<KidReactions*>(h.Get())) target->HandBackFromPrank();
    kidsForPuddle.clear();
}

void SlipTrap::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& o = other.gameObject();
    if (o.CompareTag("MissKrumb")) {
        auto* teacher = o.GetComponentInParent<MissKrumb>();
        if (!teacher || teacherSlipped_) return;
        // Set before OnTeacher, so her second collider stops at the check above and she slips once
        // per trap.
        teacherSlipped_ = true;
        engine().log().Info("Miss Krumb stepped in " + gameObject().name);
        OnTeacher(*teacher);
    } else if (o.CompareTag("Player")) {
        auto* cat = o.GetComponentInParent<PlayerKidReactions>();
        if (!cat) cat = o.GetComponentInChildren<PlayerKidReactions>();
        engine().log().Info("the cat stepped in " + gameObject().name);
        if (cat) OnCat(*cat);
        else engine().log().Warning(o.name + " stepped in a slip trap with no PlayerKidReactions");
    } else if (o.CompareTag("KidAI")) {
        // Recorded before the reaction is looked up, so it may name an object that never reaches
        // OnKid.
        kid = &o;
        engine().log().Info(o.name + " stepped in " + gameObject().name);
        // A kid object without a hit reaction is no kid of ours.
        if (auto* target = o.GetComponentInChildren<KidReactions>(true)) OnKid(*target);
    }
}

void SlipTrap::SlipDelayLater() {
    Invoke([this] { SlipDelay(); }, kSlipDelaySeconds);
}

void SlipTrap::CountSlip() {
    if (_firstTime) return;
    // The flag is set on an accepted count. If Count returns false, the next slip tries again.
    if (PropTasks::Count(engine(), TaskKind::Slip)) _firstTime = true;
}

void SlipTrap::RegisterShared(platform::ContentRegistry& r) {
    r.Register<SlipTrap>("SlipTrap")
        .Field("puddleCollider", &SlipTrap::puddleCollider)
        .Field("slipPos", &SlipTrap::slipPos)
        .Field("_firstTime", &SlipTrap::_firstTime)
        .Op("RedirectToMe", &SlipTrap::RedirectToMe)
        .Op("ResetKids", &SlipTrap::ResetKids)
        .Op("SlipDelay", &SlipTrap::SlipDelay);
}

}  // namespace tabby
