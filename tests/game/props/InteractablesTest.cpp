// The props the cat operates, on the real levels: the vending machine and its soda cans, the chest and its
// key, the swinging door that opens for Miss Krumb, the microwave's blast from the interaction to every kid
// restored, the firecracker in the sand tub, and the microwave's interaction tutorial on level 5.
#include "../player/PlayerFixture.h"

#include "core/GameManager.h"
#include "core/TaskProtocol.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "platform/anim/Animator.h"
#include "platform/content/Library.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/ui/UiText.h"
#include "props/ChestOpener.h"
#include "props/DoorManual.h"
#include "props/FireCrackerBlastReaction.h"
#include "props/InteractionObject.h"
#include "props/MicrowaveBlastReaction.h"
#include "props/RedirectToMe.h"

#include <algorithm>

using namespace tabby;
using namespace tabby::testing;

namespace {

class Interactables : public PlayerFixture {
  public:
    // A level as a player who has reached it (the microwave tutorial behind them unless asked), the
    // teacher held in the hallway's west end.
    void SetUpLevel(int number, bool interactionTutorialDone = true) {
        Launch();
        PrefManager::SetisSlapTutorialShown(true);
        if (interactionTutorialDone) {
            PrefManager::SetisInteractionTutorialShown(true);
            PrefManager::SetisInteractionTutorialFirstStep(true);
            PrefManager::SetisInteractionTutorial2nd(true);
            PrefManager::SetisInteractionTutorial3rd(true);
            PrefManager::SetisInteractionTutorialLast(true);
        }
        PlayLevelKeepingStore(number);
        HoldTeacher({-18.0f, 0.0f, -0.5f});
    }
    void HoldTeacher(const glm::vec3& at) {
        Teacher()->StopAI();
        if (auto* agent = Teacher()->gameObject().GetComponent<platform::NavAgent>()) {
            agent->Warp(at);
            agent->speed = 0.0f;
            agent->isStopped = true;
        }
    }
    void PressInteract() {
        platform::InputCommand c;
        c.pressed = static_cast<uint32_t>(platform::Button::Interact);
        Tick(c);
    }
    bool InteractOffered() { return ui().interactionButton && ui().interactionButton->activeSelf(); }
    void TicksFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * platform::kTicksPerSecond + 0.5); ++i) Tick();
    }
    int Count(const std::string& id) {
        auto events = DesignEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), id));
    }
    // The cat walks (is put) to an item of kind `kind` and picks it.
    void PickUp(PickableTypes kind) {
        PickableItemNew* offer = nullptr;
        for (auto* o : engine->FindObjectsOfType<PickableItemNew>())
            if (o->itemType == kind && o->gameObject().activeInHierarchy()) offer = o;
        ASSERT_NE(offer, nullptr) << "the level has an item of the kind";
        auto* item = offer->gameObject().GetComponentInParent<PickableItem>();
        ASSERT_NE(item, nullptr);
        CatTo(*item);
        ASSERT_TRUE(PickOffered());
        Tap(kPickButton);
        ASSERT_TRUE(PawFull());
    }
    // The cat stands in the middle of a prop's interaction volume.
    void CatInto(platform::Component& prop) {
        auto* volume = prop.gameObject().GetComponent<platform::Collider>();
        glm::vec3 at = prop.transform().TransformPoint(volume ? volume->center : glm::vec3(0.0f));
        PutCat({at.x, 0.0f, at.z});
        Tick();
    }
    void CatAway() {
        PutCat({16.0f, 0.0f, 0.0f});
        Tick();
    }
    template <class T>
    T* Only() {
        auto all = engine->FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    // The spawned kids of the cafeteria, by their reactions.
    std::vector<KidHitReaction*> CafeKids() {
        std::vector<KidHitReaction*> kids;
        for (auto* k : engine->FindObjectsOfType<KidHitReaction>())
            if (k->isInCafe) kids.push_back(k);
        return kids;
    }
    static void Stand(KidHitReaction& kid, const glm::vec3& at) {
        if (auto* agent = kid.Agent()) agent->Warp(at);
    }
    static bool Thrown(KidHitReaction& kid) {
        auto* ragdoll = kid.gameObject().GetComponent<platform::Ragdoll>();
        return ragdoll && ragdoll->physical() && kid.anim && !kid.anim->enabled();
    }
};

// --- The vending machine ---------------------------------------------------------------------------------

TEST_F(Interactables, TheVendingMachineRefusesWithoutTheScrewdriverAndWithItFiresItsCansAndCountsOnce) {
    SetUpLevel(7);  // its first task: jam the vending machine
    auto* machine = Only<InteractionObject>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->totalLoops, 23) << "seven seconds of shots at 0.3 s a shot";

    // Empty-pawed: the button is offered, and its press shows the machine's toast and changes nothing.
    CatInto(*machine);
    ASSERT_TRUE(InteractOffered());
    PressInteract();
    EXPECT_TRUE(Shown(ui().vendingMachineToast));
    EXPECT_EQ(Count("Gameplay:VendingMachine:Interact"), 0);
    EXPECT_TRUE(machine->isAccessible);
    EXPECT_FALSE(machine->itemApplied);
    CatAway();
    EXPECT_FALSE(InteractOffered()) << "leaving the volume takes the button away";

    // With the screwdriver: the paw is emptied, the screwdriver goes back where it lay.
    auto* screwdriver = LevelItem("Screwdriver 1");
    ASSERT_NE(screwdriver, nullptr);
    PickUp(PickableTypes::Screwdriver);
    CatInto(*machine);
    ASSERT_TRUE(InteractOffered());
    PressInteract();
    EXPECT_EQ(Count("Gameplay:VendingMachine:Interact"), 1);
    EXPECT_FALSE(PawFull());
    EXPECT_TRUE(screwdriver->gameObject().activeSelf());
    EXPECT_FALSE(machine->isAccessible);
    EXPECT_FALSE(InteractOffered()) << "the machine's volume is off while it is busy";
    ASSERT_NE(machine->redirectionScript.Get(), nullptr);
    EXPECT_TRUE(machine->redirectionScript->gameObject().activeSelf()) << "the cafeteria kids are called";

    // Another press while it builds up does nothing more.
    PressInteract();
    EXPECT_EQ(Count("Gameplay:VendingMachine:Interact"), 1);

    // 5 s of build-up, 7 s of shots; the task step 7 s after the first shot.
    TicksFor(5.0 + 7.0 + 0.2);
    EXPECT_EQ(machine->cansFired(), 23);
    EXPECT_EQ(level()->tasks[0].noOfTamperVending, 1);
    EXPECT_EQ(level()->taskNo, 1) << "the next task, the microwave, is current";
    EXPECT_TRUE(machine->isAccessible);
    EXPECT_FALSE(machine->redirectionScript->gameObject().activeSelf());

    // Once more with the screwdriver: the machine fires again, the task that was done is not counted again.
    PickUp(PickableTypes::Screwdriver);
    CatInto(*machine);
    PressInteract();
    TicksFor(12.2);
    EXPECT_EQ(Count("Gameplay:VendingMachine:Interact"), 2);
    EXPECT_EQ(level()->tasks[0].noOfTamperVending, 1);
    EXPECT_EQ(level()->tasks[1].noOfMicrowaveBlast, 0);

    // 7 s after the last shot every kid is on its feet and walking.
    TicksFor(7.2);
    EXPECT_TRUE(GameManager::instance->kidsAfterRagdoll.empty());
    for (auto* kid : engine->FindObjectsOfType<KidHitReaction>()) {
        EXPECT_FALSE(Thrown(*kid)) << kid->gameObject().name;
        EXPECT_TRUE(kid->Agent() && kid->Agent()->enabled());
    }
}

// --- The chest ---------------------------------------------------------------------------------------------

TEST_F(Interactables, TheChestOpensOnlyWithItsKeyAndOnlyOnce) {
    SetUpLevel(8);  // the play area and its shed
    auto* chest = Only<ChestOpener>();
    ASSERT_NE(chest, nullptr);
    platform::SceneObject* lid = chest->chestTopPart.Get();
    ASSERT_NE(lid, nullptr);

    CatInto(*chest);
    ASSERT_TRUE(InteractOffered());
    PressInteract();
    TicksFor(0.6);
    EXPECT_TRUE(Shown(ui().keyApplicationToast));
    EXPECT_FALSE(chest->IsOpen());
    EXPECT_NEAR(lid->transform().localEulerAngles().z, 0.0f, 0.1f);
    EXPECT_EQ(Count("Gameplay:Chest:Interact"), 0);

    // Another item does not open it either.
    platform::SceneObject* key =
        engine->content().Instantiate("ChestKey", {24.5f, 0.05f, -27.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(key, nullptr);
    Tick();
    PickUp(PickableTypes::ChestKey);
    CatInto(*chest);
    PressInteract();
    EXPECT_EQ(Count("Gameplay:Chest:Interact"), 1);
    EXPECT_FALSE(PawFull()) << "the key is used up";
    TicksFor(0.6);
    EXPECT_TRUE(chest->IsOpen());
    EXPECT_NEAR(lid->transform().localEulerAngles().z, 90.0f, 0.5f);
    EXPECT_FALSE(chest->gameObject().GetComponent<platform::Collider>()->enabled());
    EXPECT_FALSE(InteractOffered()) << "an open chest offers nothing";

    PressInteract();
    EXPECT_EQ(Count("Gameplay:Chest:Interact"), 1);
}

// --- The swinging door -----------------------------------------------------------------------------------

TEST_F(Interactables, ADoorSwingsOpenForMissKrumbAndShutBehindHerButNotForTheCat) {
    SetUpLevel(4);
    platform::SceneObject* placed =
        engine->content().Instantiate("SwingDoor", {6.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(placed, nullptr);
    auto* door = placed->GetComponent<DoorManual>();
    ASSERT_NE(door, nullptr);
    platform::SceneObject* leaf = door->doorPivot.Get();
    ASSERT_NE(leaf, nullptr);
    Tick();
    // Degrees in -180..180.
    auto yaw = [&] {
        float y = leaf->transform().localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    };

    // The cat in the volume (clear of the leaf) hears the door; the door stays shut.
    PutCat({5.0f, 0.0f, -0.7f});
    TicksFor(1.2);
    EXPECT_FALSE(door->IsOpenDoor());
    EXPECT_NEAR(yaw(), 0.0f, 1.0f);
    CatAway();

    // Miss Krumb walks in: the door swings open on its own.
    HoldTeacher({6.0f, 0.0f, -0.6f});
    TicksFor(1.2);
    EXPECT_TRUE(door->IsOpenDoor());
    EXPECT_NEAR(yaw(), 90.0f, 1.0f);
    EXPECT_FALSE(leaf->GetComponent<platform::BoxCollider>()->enabled()) << "she walks through the open leaf";

    // She leaves: it swings shut behind her.
    HoldTeacher({-18.0f, 0.0f, -0.5f});
    TicksFor(1.2);
    EXPECT_FALSE(door->IsOpenDoor());
    EXPECT_NEAR(yaw(), 0.0f, 1.0f);
    EXPECT_TRUE(leaf->GetComponent<platform::BoxCollider>()->enabled());
}

// --- The microwave ---------------------------------------------------------------------------------------

TEST_F(Interactables, TheMicrowaveGathersBlastsThrowsTheGatheredKidsCountsOnceAndRestoresEveryKid) {
    SetUpLevel(5);  // its first task: blow up the microwave
    auto* oven = Only<MicrowaveBlastReaction>();
    ASSERT_NE(oven, nullptr);
    RedirectToMe* gather = oven->redirectionScript.Get();
    ASSERT_NE(gather, nullptr);
    platform::SceneObject* microwave = oven->gameObject().parent();
    ASSERT_NE(microwave, nullptr);
    EXPECT_FALSE(gather->gameObject().activeSelf());

    // Without the utensil: the microwave's toast, nothing else.
    CatInto(*oven);
    PressInteract();
    EXPECT_TRUE(Shown(ui().microwaveToast));
    EXPECT_FALSE(oven->Armed());
    EXPECT_EQ(Count("Gameplay:Microwave:Interact"), 0);

    // Two cafeteria kids already stand at the gathering point; the rest are called over.
    auto kids = CafeKids();
    ASSERT_GE(kids.size(), 3u);
    const glm::vec3 point = gather->pointToGather->transform().position();
    Stand(*kids[0], point + glm::vec3(-0.8f, 0.0f, 0.0f));
    Stand(*kids[1], point + glm::vec3(0.8f, 0.0f, 0.0f));
    Tick();

    PickUp(PickableTypes::MetalUtensil);
    CatInto(*oven);
    PressInteract();
    EXPECT_EQ(Count("Gameplay:Microwave:Interact"), 1);
    EXPECT_FALSE(PawFull());
    EXPECT_TRUE(oven->Armed());
    EXPECT_TRUE(gather->gameObject().activeSelf());
    EXPECT_FALSE(oven->objectCollider->enabled());
    EXPECT_TRUE(Shown(oven->buildupFx)) << "the microwave glows while it builds up";
    EXPECT_TRUE(Shown(ui().customItemApplyToast));
    TicksFor(0.2);
    EXPECT_GE(gather->Gathered().size(), 2u) << "the kids at the point are listed";
    for (int i = 0; i < 2; ++i) {
        auto* agent = kids[static_cast<size_t>(i)]->Agent();
        ASSERT_NE(agent, nullptr);
        EXPECT_NEAR(agent->speed, RedirectToMe::kGatherSpeed, 1e-4f);
    }

    // The build-up shakes and squashes it; the blast at 3 s: the task step at once.
    TicksFor(2.0);
    EXPECT_EQ(level()->tasks[0].noOfMicrowaveBlast, 0);
    TicksFor(0.85);
    EXPECT_EQ(level()->tasks[0].noOfMicrowaveBlast, 1);
    EXPECT_EQ(level()->taskNo, 1);
    EXPECT_TRUE(Shown(oven->explosionFx));
    EXPECT_FALSE(Shown(oven->buildupFx));

    // 0.15 s later the gathered kids fly; the microwave is twice its size and settles back.
    TicksFor(0.2);
    EXPECT_TRUE(Thrown(*kids[0]));
    EXPECT_TRUE(Thrown(*kids[1]));
    auto& thrown = GameManager::instance->kidsAfterRagdoll;
    EXPECT_GE(thrown.size(), 2u);
    EXPECT_TRUE(gather->kidsInArea.empty());
    EXPECT_FALSE(gather->gameObject().activeSelf());
    EXPECT_TRUE(oven->objectCollider->enabled()) << "ready for another go";
    EXPECT_FALSE(oven->Armed());
    // Every other cafeteria kid flinches and runs.
    for (size_t i = 2; i < kids.size(); ++i) {
        if (Thrown(*kids[i])) continue;
        AiLocomotionKid* loco = kids[i]->kidLocomotion.Get();
        ASSERT_NE(loco, nullptr);
        EXPECT_TRUE(loco->IsDistracted) << kids[i]->gameObject().name;
    }
    TicksFor(0.4);
    EXPECT_NEAR(microwave->transform().localScale().x, 1.0f, 1e-3f);

    // 11 s after the throw every kid is back: put together and walking.
    TicksFor(10.0);
    EXPECT_TRUE(Thrown(*kids[0])) << "still lying there just before the reset";
    TicksFor(1.2);
    EXPECT_TRUE(thrown.empty());
    for (auto* kid : engine->FindObjectsOfType<KidHitReaction>()) {
        EXPECT_FALSE(Thrown(*kid)) << kid->gameObject().name;
        EXPECT_TRUE(kid->Agent() && kid->Agent()->enabled());
    }
    EXPECT_EQ(Count("Gameplay:Microwave:Interact"), 1);
    EXPECT_EQ(level()->tasks[0].noOfMicrowaveBlast, 1);
}

TEST_F(Interactables, AMicrowaveBlastWithNobodyGatheredThrowsNobody) {
    SetUpLevel(5);
    auto* oven = Only<MicrowaveBlastReaction>();
    ASSERT_NE(oven, nullptr);
    // Every kid far off in the hallway, and held there.
    for (auto* kid : engine->FindObjectsOfType<AiLocomotionKid>()) {
        kid->SetEnabled(false);
        if (auto* agent = kid->NavAgent.Get()) agent->SetEnabled(false);
        kid->transform().SetPosition({-15.0f, 0.0f, 0.0f});
    }
    PickUp(PickableTypes::MetalUtensil);
    CatInto(*oven);
    PressInteract();
    TicksFor(3.5);
    EXPECT_TRUE(GameManager::instance->kidsAfterRagdoll.empty());
    EXPECT_EQ(level()->tasks[0].noOfMicrowaveBlast, 1);
    EXPECT_FALSE(oven->Armed());
}

// --- The firecracker ---------------------------------------------------------------------------------------

TEST_F(Interactables, TheFirecrackerInTheSandTubGathersThePlayAreaKidsBlastsAfterSixSecondsAndCountsOnce) {
    SetUpLevel(8);  // its first task: the firecracker
    auto* cracker = Only<FireCrackerBlastReaction>();
    ASSERT_NE(cracker, nullptr);
    RedirectToMe* gather = cracker->redirectionScript.Get();
    ASSERT_NE(gather, nullptr);

    CatInto(*cracker);
    PressInteract();
    EXPECT_TRUE(Shown(ui().sandPitToast));
    EXPECT_EQ(Count("Gameplay:Sandpit:Interact"), 0);

    ASSERT_NE(engine->content().Instantiate("Firecracker", {37.0f, 0.05f, -26.5f}, glm::quat(1, 0, 0, 0)),
              nullptr);
    Tick();
    PickUp(PickableTypes::Firecracker);
    CatInto(*cracker);
    PressInteract();
    EXPECT_EQ(Count("Gameplay:Sandpit:Interact"), 1);
    EXPECT_TRUE(gather->gameObject().activeSelf());
    EXPECT_TRUE(gather->gameObject().GetComponent<platform::Collider>()->enabled())
        << "the firecracker switches its gather volume's collider on";

    TicksFor(5.8);
    EXPECT_EQ(level()->tasks[0].noOfFirecrackerBlast, 0) << "the delay is six seconds";
    TicksFor(0.4);
    EXPECT_EQ(level()->tasks[0].noOfFirecrackerBlast, 1);
    EXPECT_EQ(level()->taskNo, 1);
    EXPECT_TRUE(Shown(cracker->explosionFx));
    TicksFor(0.3);
    EXPECT_FALSE(cracker->Armed());
    EXPECT_FALSE(gather->gameObject().activeSelf());
}

// --- The microwave's interaction tutorial ----------------------------------------------------------------

TEST_F(Interactables, TheMicrowaveTutorialRunsItsStepsToTheEndOnLevelFivesFirstLoadOnly) {
    SetUpLevel(5, false);
    auto* oven = Only<MicrowaveBlastReaction>();
    ASSERT_NE(oven, nullptr);
    EXPECT_TRUE(Has(DesignEvents(), "InteractionTutorial:Start"));
    EXPECT_EQ(ui().tutorialObjectiveTxt->text, "Move toward the microwave.");

    // The first steps: the stick, then the microwave's volume and its button.
    Stick({0.0f, 1.0f}, 0.3);
    EXPECT_TRUE(Has(DesignEvents(), "InteractionTutorial:Step1:Start"));
    CatInto(*oven);
    EXPECT_TRUE(Has(DesignEvents(), "InteractionTutorial:Step2:Start"));
    EXPECT_TRUE(Shown(ui().interactionHandTutorial)) << "the hand points at the interaction button";
    EXPECT_EQ(ui().tutorialObjectiveTxt->text, "Interaction with microwave.");
    PressInteract();
    EXPECT_TRUE(Has(DesignEvents(), "InteractionTutorial:Step3:Start"));
    EXPECT_FALSE(Shown(ui().interactionHandTutorial));
    EXPECT_EQ(ui().tutorialObjectiveTxt->text, "Move toward the metal utenstil.");
    EXPECT_TRUE(Shown(level()->objectsForTutorial));
    EXPECT_EQ(Count("Gameplay:Microwave:Interact"), 0) << "no utensil yet";
    EXPECT_TRUE(PrefManager::isInteractionTutorial2nd());

    // The utensil, then back at the microwave.
    PickUp(PickableTypes::MetalUtensil);
    EXPECT_TRUE(Has(DesignEvents(), "InteractionTutorial:Step4:Start"));
    CatAway();
    CatInto(*oven);
    PressInteract();
    const std::vector<std::string> tail = {"InteractionTutorial:Step4:End", "InteractionTutorial:End",
                                           "Gameplay:Microwave:Interact"};
    auto events = DesignEvents();
    auto at = std::search(events.begin(), events.end(), tail.begin(), tail.end());
    EXPECT_NE(at, events.end()) << "the tutorial ends with the blast's interaction";
    EXPECT_TRUE(PrefManager::isInteractionTutorialLast());
    EXPECT_FALSE(Shown(ui().tutorialObjective));
    EXPECT_FALSE(Shown(level()->collidersForTutorial));
    const std::vector<std::string> steps = {
        "InteractionTutorial:Start",     "InteractionTutorial:Step1:Start",
        "InteractionTutorial:Step1:End", "InteractionTutorial:Step2:Start",
        "InteractionTutorial:Step2:End", "InteractionTutorial:Step3:Start",
        "InteractionTutorial:Step3:End", "InteractionTutorial:Step4:Start",
        "InteractionTutorial:Step4:End", "InteractionTutorial:End"};
    std::vector<std::string> seen;
    for (auto& e : events)
        if (e.rfind("InteractionTutorial:", 0) == 0) seen.push_back(e);
    EXPECT_EQ(seen, steps);

    // The level again: no tutorial.
    PlayLevelKeepingStore(5);
    HoldTeacher({-18.0f, 0.0f, -0.5f});
    auto again = DesignEvents();
    EXPECT_EQ(std::count(again.begin(), again.end(), "InteractionTutorial:Start"), 1);
    oven = Only<MicrowaveBlastReaction>();
    ASSERT_NE(oven, nullptr);
    CatInto(*oven);
    EXPECT_FALSE(Shown(ui().interactionHandTutorial));
}

}  // namespace
