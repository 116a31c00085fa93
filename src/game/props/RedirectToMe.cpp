// A prank prop's gather volume.
#include "props/RedirectToMe.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/KidReactions.h"
#include "core/PropReactions.h"
#include "core/SceneLinks.h"
#include "platform/content/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <vector>

namespace tabby {

namespace {
// Calls kids to a prank prop and keeps account of those that arrive. Each gathering operation
// needs the level's GameManager, picks kids from its lists and hands them to Send, which starts
// the walk. The rocking horse operation also draws a rider and leaves its index in randomKidIdx,
// which the confetti and soap operations read to choose the dancer. The trigger callbacks work
// separately: they list arriving kids in kidsInArea, may hold them for a soap slide, and hurry
// them away from a vending machine.
KidReactions* KidOf(platform::SceneObject* kidModelOrRoot) {
    return kidModelOrRoot ? kidModelOrRoot->GetComponentInChildren<KidReactions>(true) : nullptr;
}
}  // namespace

platform::SceneObject* RedirectToMe::GatherPoint() {
    if (auto* p = pointToGather.Get()) return p;
    engine().log().WarnOnce(
        "gather point " + gameObject().name,
        gameObject().name + ": a gather volume without its gathering point gathers at itself");
    return &gameObject();
}

void RedirectToMe::Send(KidReactions& kid, platform::SceneObject* where) {
    platform::SceneObject* root = kid.PrankRoot();
    auto* agent = root ? root->GetComponent<platform::NavAgent>() : nullptr;
    // A kid that cannot walk now is skipped without a warning, and so is every kid when the target
    // is null; callers may therefore pass an unset point.
    if (!where || !agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return;
    kid.WalkDistractedTo(where->transform().position(), kGatherSpeed);
}

void RedirectToMe::RedirectToMeFunction() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return WarnMissing(engine(), "level controller for a gather volume");
    platform::SceneObject* point = GatherPoint();
    for (auto& root : gm->AIKids) {
        KidReactions* kid = KidOf(root.Get());
        if (kid && kid->InCafe() && !kid->SoloDancing()) Send(*kid, point);
    }
}

void RedirectToMe::RedirectToMeFireCracker() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return WarnMissing(engine(), "level controller for a gather volume");
    platform::SceneObject* point = GatherPoint();
    for (auto& model : gm->PlayAreaKids) {
        KidReactions* kid = KidOf(model.Get());
        if (kid && kid->InPlayArea()) Send(*kid, point);
    }
}

void RedirectToMe::RedirectToMeRockingHorse() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return WarnMissing(engine(), "level controller for a gather volume");
    const int count = static_cast<int>(gm->playAreaKidsHitReactions.size());
    // The last play-area kid is never drawn; with one kid, the first rides. The rider is drawn from those
    // standing in the play area when there are any: a kid put back on its feet in the main building after a
    // blast walked a minute back before the glued horse had its rider.
    randomKidIdx = 0;
    // With no kid or one kid the index stays 0. With five, the candidates are 0 to 3.
    if (count > 1) {
        std::vector<int> near;
        for (int i = 0; i < count - 1; ++i)
            if (KidReactions* kid = KidOf(gm->playAreaKidsHitReactions[static_cast<size_t>(i)].Get());
                kid && kid->InPlayArea())
                near.push_back(i);
        // The upper bound of RangeInt is exclusive, as its use as an index here requires. If near
        // holds 1 and 3, the draw is 0 or 1 and the rider's index becomes 1 or 3. The value drawn
        // is a position in near, so it has to be mapped back to the kid list.
        randomKidIdx =
            near.empty()
                ? engine().random().RangeInt(0, count - 1)
                : near[static_cast<size_t>(engine().random().RangeInt(0, static_cast<int>(near.size())))];
    }
    randomKid =
        count > 0 ? KidOf(gm->playAreaKidsHitReactions[static_cast<size_t>(randomKidIdx)].Get()) : nullptr;
    if (KidReactions* rider = randomKid.Get()) {
        if (auto* horse = FirstActiveOrWarn<RockingHorseProp>(engine(), "rocking horse"))
            horse->kidOnHorse = rider->PrankModel();
        // When nobody stood in the play area, the rider is still named on the horse but not sent.
        // The horse's repeated call picks it up once it is there.
        if (rider->InPlayArea()) Send(*rider, GatherPoint());
    }
    for (auto& model : gm->PlayAreaKids) {
        KidReactions* kid = KidOf(model.Get());
        // The rider was drawn from playAreaKidsHitReactions, a different list from this one, so it
        // is recognised by its reactions and not by its index. Without this check it would be sent
        // off to laugh instead of riding.
        if (!kid || kid == randomKid.Get()) continue;
        kid->MarkInWaterPuddle();
        Send(*kid, gm->laughPos.Get());
    }
}

void RedirectToMe::RedirectToMeConfettiLauncher() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return WarnMissing(engine(), "level controller for a gather volume");
    platform::SceneObject* point = GatherPoint();
    // The cast turns a negative index into a huge one, so this single comparison rejects both ends
    // of the range and also an empty list.
    KidReactions* dancer = static_cast<size_t>(randomKidIdx) < gm->playAreaKidsHitReactions.size()
                               ? KidOf(gm->playAreaKidsHitReactions[static_cast<size_t>(randomKidIdx)].Get())
                               : nullptr;
    // Every kid but the last one.
    for (size_t i = 0; i + 1 < gm->AIKids.size(); ++i) {
        KidReactions* kid = KidOf(gm->AIKids[i].Get());
        if (!kid || !kid->InPlayArea()) continue;
        // The dancer is marked only once some kid in the play area is being called; with nobody
        // there, no one dances.
        if (dancer) dancer->MarkDancing();
        Send(*kid, point);
    }
}

void RedirectToMe::RedirectToMeSoapSlide() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return WarnMissing(engine(), "level controller for a gather volume");
    platform::SceneObject* point = GatherPoint();
    for (auto& model : gm->PlayAreaKids) {
        KidReactions* kid = KidOf(model.Get());
        if (kid && kid->InPlayArea()) Send(*kid, point);
    }
    // Unlike the confetti launcher, the slide marks its dancer whether or not a kid was called.
    if (static_cast<size_t>(randomKidIdx) < gm->playAreaKidsHitReactions.size())
        if (KidReactions* dancer =
                KidOf(gm->playAreaKidsHitReactions[static_cast<size_t>(randomKidIdx)].Get()))
            dancer->MarkDancing();
}

void RedirectToMe::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& entering = other.gameObject();
    if (!entering.CompareTag("KidAI")) return;
    KidReactions* kid = KidOf(&entering);
    if (!kid) return;
    const bool listed = std::any_of(kidsInArea.begin(), kidsInArea.end(),
                                    [&](const platform::Handle<KidReactions>& k) { return k.Get() == kid; });
    // The kid is listed before its agent is looked at, so one whose agent is missing or disabled
    // still counts as gathered. The check above keeps a second collider or a return visit from
    // listing it twice.
    if (!listed) {
        Constant::Log("Gonna add kid");
        kidsInArea.emplace_back(kid);
    }
    auto* agent = entering.GetComponent<platform::NavAgent>();
    if (!agent || !agent->enabled()) return;
    // The horse is looked for among the volume's siblings, before the hold below, so the first kid
    // to arrive at a wiggling horse already walks on. The flag is not cleared here, so later
    // arrivals pass too.
    if (platform::SceneObject* parent = gameObject().parent())
        for (platform::SceneObject* sibling : parent->children())
            if (auto* horse = sibling->GetComponent<RockingHorseProp>(); horse && horse->isHorseWiggling)
                shouldEnableAIKid = true;
    auto* slide = dynamic_cast<SoapSlideProp*>(soapSlide.Get());
    // A volume with no soap slide gives a null cast and holds nobody.
    if (!shouldEnableAIKid && slide && !slide->shouldApplyOnBaseKid) {
        agent->speed = 0.0f;
        if (agent->isOnNavMesh()) agent->isStopped = true;
    }
}

void RedirectToMe::OnTriggerExit(platform::Collider& other) {
    if (!isVending || !other.gameObject().CompareTag("KidAI")) return;
    auto* agent = other.gameObject().GetComponent<platform::NavAgent>();
    if (!agent || !agent->enabled()) return;
    agent->speed = kLeaveVendingSpeed;
    agent->isStopped = false;
}

std::vector<KidReactions*> RedirectToMe::Gathered() const {
    std::vector<KidReactions*> kids;
    // Handles of kids that are gone yield null and are left out, though their entries stay in the
    // list. The result holds plain pointers, so use it at once and do not store it.
    for (auto& k : kidsInArea)
        if (auto* kid = k.Get()) kids.push_back(kid);
    return kids;
}

void RedirectToMe::Register(platform::ContentRegistry& registry) {
    using R = RedirectToMe;
    registry.Register<RedirectToMe>("RedirectToMe")
        .Field("pointToGather", &R::pointToGather)
        .Field("isVending", &R::isVending)
        .Field("seesawNum", &R::seesawNum)
        .Field("shouldFlail", &R::shouldFlail)
        .Field("soapSlide", &R::soapSlide)
        .Field("randomKidIdx", &R::randomKidIdx)
        .Field("shouldEnableAIKid", &R::shouldEnableAIKid)
        .Op("RedirectToMeFunction", &R::RedirectToMeFunction)
        .Op("RedirectToMeFireCracker", &R::RedirectToMeFireCracker)
        .Op("RedirectToMeRockingHorse", &R::RedirectToMeRockingHorse)
        .Op("RedirectToMeConfettiLauncher", &R::RedirectToMeConfettiLauncher)
        .Op("RedirectToMeSoapSlide", &R::RedirectToMeSoapSlide);
}

}  // namespace tabby
