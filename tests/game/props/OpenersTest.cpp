// The small members of the operated family, each on the least scene that shows it: the keypad lock's code,
// the drawer, the cupboard, the attic hatch and its ladder, the hinged door of the environment button, and
// the gather volume's list and the blast's throw.
#include "../player/PlayerFixture.h"

#include "kids/KidHitReaction.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/ui/UiImage.h"
#include "props/AtticDoorOpener.h"
#include "props/CabinetOpener.h"
#include "props/CentralLock.h"
#include "props/DrawerOpener.h"
#include "props/InteractableItem.h"
#include "props/MicrowaveBlastReaction.h"
#include "props/RedirectToMe.h"

#include <set>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Builds each prop by hand from bare objects inside a loaded level 4, so a test depends only on
// the fields it sets itself. The tests of moving parts fill in a component's fields after adding
// it but before the first Tick, then trigger it and run the clock past the movement's length
// before reading the final pose. Reads taken earlier, mid-movement, check the order of the stages
// and that a second press is locked out. The gathering tests further down use the props of a real
// level instead.
class Openers : public PlayerFixture {
  public:
    void SetUp() override {
        // The base set-up has to run first, since loading the level and finding the teacher rely
        // on it. Her AI is then stopped so that she does not act during a test.
        PlayerFixture::SetUp();
        PlayLevel(4);
        Teacher()->StopAI();
    }
    platform::SceneObject* Make(const std::string& name, platform::SceneObject* parent = nullptr) {
        return engine->CreateObject(name, parent);
    }
    void TicksFor(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest tick. Without it a product that lands a
        // hair under a whole number, such as 62.9999, would lose a tick.
        for (int i = 0; i < static_cast<int>(seconds * platform::kTicksPerSecond + 0.5); ++i) Tick();
    }
    static float Yaw(const platform::SceneObject& o) {
        float y = o.transform().localEulerAngles().y;
        // Folds the angle into -180..180, so 350 reads as -10. A leaf resting at 359.9 then counts
        // as 0.1 away from shut rather than almost a full turn.
        return y > 180.0f ? y - 360.0f : y;
    }
};

TEST_F(Openers, TheLockCodeHasFourDifferentDigitsFromOneToEightEachKeyLitWithItsSmudgeInDrawOrder) {
    platform::SceneObject* panel = Make("Keypad");
    auto* lock = panel->AddComponent<CentralLock>();
    // Keys are added in order from 0 to 9 because the test looks a key up by using its digit as
    // the index into digits.
    for (int d = 0; d <= 9; ++d) {
        platform::SceneObject* key = Make("Key " + std::to_string(d), panel);
        key->AddComponent<platform::UiImage>();
        key->SetActive(false);
        lock->digits.emplace_back(key);
    }
    lock->fingerPrints = {"print0", "print1", "print2", "print3"};
    // One draw could meet the rules by luck, so the code is generated fifty times.
    for (int round = 0; round < 50; ++round) {
        // Every key is switched off again first, so a key found lit was lit by this round's code
        // and not by an earlier one.
        for (auto& key : lock->digits) key->SetActive(false);
        lock->GenrateCode();
        SCOPED_TRACE(lock->code);
        // As text, the leftmost digit has index 0 and must carry print0. For a code of 4172, key 4
        // shows print0, key 1 print1, key 7 print2 and key 2 print3.
        const std::string code = std::to_string(lock->code);
        ASSERT_EQ(code.size(), 4u);
        EXPECT_EQ(std::set<char>(code.begin(), code.end()).size(), 4u) << "four different digits";
        for (size_t i = 0; i < code.size(); ++i) {
            const int d = code[i] - '0';
            EXPECT_GE(d, 1);
            EXPECT_LE(d, 8);
            auto* key = lock->digits[static_cast<size_t>(d)].Get();
            EXPECT_TRUE(key->activeSelf());
            EXPECT_EQ(key->GetComponent<platform::UiImage>()->sprite, "print" + std::to_string(i));
        }
        // 0 and 9 have keys on the panel but lie outside the range of the draw, so they must stay
        // dark whatever the code.
        EXPECT_FALSE(lock->digits[0]->activeSelf());
        EXPECT_FALSE(lock->digits[9]->activeSelf());
    }
}

TEST_F(Openers, ADrawerSlidesOutAndBackAndItsItemCanBePickedOnlyWhileItIsOut) {
    platform::SceneObject* desk = Make("Desk");
    platform::SceneObject* front = Make("Drawer", desk);
    // The starting z of 0.1 differs from zero, so the check on drawerCloseZPos can tell a recorded
    // position from a default one.
    front->transform().SetLocalPosition({0.0f, 0.5f, 0.1f});
    auto* own = front->AddComponent<platform::BoxCollider>();
    auto* drawer = front->AddComponent<DrawerOpener>();
    drawer->drawerOpenZPos = 0.5f;
    drawer->boxCollider = own;
    platform::SceneObject* pencil = Make("Pencil", front);
    auto* pencilBox = pencil->AddComponent<platform::BoxCollider>();
    // The pencil starts out of reach, so the first opening has to be what enables its collider.
    pencilBox->SetEnabled(false);
    drawer->pickableItemBoxCollider = pencilBox;
    Tick();
    EXPECT_FLOAT_EQ(drawer->drawerCloseZPos, 0.1f) << "the shut place is where it stood";

    struct Step {
        float z;
        bool open, itemOffered;
    };
    // Three presses of the same call: out, back, out again. The third shows that closing leaves
    // the drawer able to open once more.
    const Step steps[] = {{0.5f, true, true}, {0.1f, false, false}, {0.5f, true, true}};
    for (const Step& s : steps) {
        drawer->OpenDrawer();
        EXPECT_EQ(drawer->IsDrawerOpen(), s.open) << "the state turns at once";
        EXPECT_FALSE(own->enabled()) << "no press while it slides";
        TicksFor(DrawerOpener::kSlideSeconds + 0.05);
        EXPECT_NEAR(front->transform().localPosition().z, s.z, 1e-3f);
        EXPECT_TRUE(own->enabled());
        EXPECT_EQ(pencilBox->enabled(), s.itemOffered);
    }
}

TEST_F(Openers, ACupboardSwingsToItsOpenAngleAndBackToNoTurn) {
    platform::SceneObject* door = Make("Cupboard Door");
    // Starting at 10 degrees separates the possible meanings of the angles: open must read 100 and
    // not 110, and shut must read 0 and not 10.
    door->transform().SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    auto* own = door->AddComponent<platform::BoxCollider>();
    auto* cupboard = door->AddComponent<CabinetOpener>();
    cupboard->openCupboardRotY = 100.0f;
    cupboard->boxCollider = own;
    Tick();
    cupboard->OpenCupboard();
    TicksFor(CabinetOpener::kSwingSeconds + 0.05);
    EXPECT_TRUE(cupboard->isOpen);
    EXPECT_NEAR(Yaw(*door), 100.0f, 0.5f);
    cupboard->OpenCupboard();
    TicksFor(CabinetOpener::kSwingSeconds + 0.05);
    EXPECT_FALSE(cupboard->isOpen);
    EXPECT_NEAR(Yaw(*door), 0.0f, 0.5f) << "it shuts to no turn, not to where it stood";
}

TEST_F(Openers, TheAtticOpensHatchThenLadderAndClosesLadderThenHatch) {
    platform::SceneObject* attic = Make("Attic");
    auto* own = attic->AddComponent<platform::BoxCollider>();
    auto* opener = attic->AddComponent<AtticDoorOpener>();
    platform::SceneObject* hatch = Make("Hatch", attic);
    platform::SceneObject* ladder = Make("Ladder", attic);
    platform::SceneObject* up = Make("Up", attic);
    platform::SceneObject* down = Make("Down", attic);
    // The ladder starts at the height of the upper marker, so its travel is from y 3 down to y 1
    // and back.
    ladder->transform().SetPosition({0.0f, 3.0f, 0.0f});
    up->transform().SetPosition({0.0f, 3.0f, 0.0f});
    down->transform().SetPosition({0.0f, 1.0f, 0.0f});
    opener->atticDoor = hatch;
    opener->ladder = ladder;
    opener->upPosition = up;
    opener->downPosition = down;
    Tick();

    opener->OpenAttic();
    EXPECT_FALSE(own->enabled());
    // Checked at 0.5 s, 1.1 s and 2.15 s after the press: hatch moving with the ladder still,
    // hatch done at 45, ladder down. The collider is off from the press and on again once both
    // stages are over.
    TicksFor(0.5);
    EXPECT_GT(hatch->transform().localEulerAngles().z, 1.0f) << "the hatch swings first";
    EXPECT_NEAR(ladder->transform().position().y, 3.0f, 1e-3f) << "the ladder waits for it";
    TicksFor(0.6);
    EXPECT_NEAR(hatch->transform().localEulerAngles().z, 45.0f, 0.5f);
    TicksFor(1.05);
    EXPECT_NEAR(ladder->transform().position().y, 1.0f, 1e-3f);
    EXPECT_TRUE(opener->isAtticOpen);
    EXPECT_TRUE(own->enabled());

    opener->OpenAttic();
    TicksFor(0.5);
    EXPECT_GT(ladder->transform().position().y, 1.1f) << "the ladder goes up first";
    EXPECT_NEAR(hatch->transform().localEulerAngles().z, 45.0f, 0.5f);
    // Together with the 0.5 s above this is again 2.15 s, enough for both stages in reverse order.
    TicksFor(0.6 + 1.05);
    EXPECT_NEAR(ladder->transform().position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(hatch->transform().localEulerAngles().z, 0.0f, 0.5f);
    EXPECT_FALSE(opener->isAtticOpen);
    EXPECT_TRUE(own->enabled());
}

TEST_F(Openers, AHingedDoorTogglesWithTheEnvironmentButtonAndOpensTheVolumeBehindIt) {
    platform::SceneObject* cabinet = Make("Cabinet");
    cabinet->transform().SetPosition({8.0f, 0.0f, 0.0f});
    cabinet->layer = 14;
    auto* volume = cabinet->AddComponent<platform::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {1.5f, 2.0f, 1.5f};
    auto* item = cabinet->AddComponent<InteractableItem>();
    platform::SceneObject* leaf = Make("Leaf", cabinet);
    platform::SceneObject* behind = Make("Behind", cabinet);
    auto* behindBox = behind->AddComponent<platform::BoxCollider>();
    behindBox->isTrigger = true;
    item->doorTransform = leaf;
    item->colliderTrigger = behindBox;
    item->openDoorRotY = 80.0f;
    Tick();
    EXPECT_FALSE(behindBox->enabled()) << "shut before the first frame";

    PutCat({8.0f, 0.0f, 0.0f});
    Tick();
    // Stops the test here if the button is hidden, since the tap below needs it on screen.
    ASSERT_TRUE(ui().environmentInteractionButton->activeSelf());
    Tap("Canvas/GameplayUI/EnvironmentInteractionButton");
    TicksFor(InteractableItem::kSwingSeconds + 0.05);
    EXPECT_TRUE(item->doorState);
    EXPECT_NEAR(Yaw(*leaf), 80.0f, 0.5f);
    EXPECT_TRUE(behindBox->enabled());
    EXPECT_FALSE(ui().environmentInteractionButton->activeSelf()) << "opening hides the button";

    // Called directly because opening has hidden the button, so there is nothing to tap for the
    // way back.
    item->ToggleDoor();
    TicksFor(InteractableItem::kSwingSeconds + 0.05);
    EXPECT_FALSE(item->doorState);
    EXPECT_NEAR(Yaw(*leaf), 0.0f, 0.5f);
    EXPECT_FALSE(behindBox->enabled());

    // Eight units away, far outside the 1.5-wide volume.
    PutCat({16.0f, 0.0f, 0.0f});
    Tick();
    EXPECT_FALSE(ui().environmentInteractionButton->activeSelf());
}

// The gather volume on level 5's microwave, and the blast that throws what it gathered.
class Gathering : public PlayerFixture {
  public:
    // The tutorial flags are written after the launch but before level 5 is loaded, so that they
    // are already set when the level starts. The level must contain a microwave, because front()
    // is taken without checking for an empty result.
    void SetUp() override {
        PlayerFixture::SetUp();
        Launch();
        PrefManager::SetisSlapTutorialShown(true);
        PrefManager::SetisInteractionTutorialShown(true);
        PlayLevelKeepingStore(5);
        Teacher()->StopAI();
        oven = engine->FindObjectsOfType<MicrowaveBlastReaction>().front();
        gather = oven->redirectionScript.Get();
    }
    // Both point at objects of the loaded level, which the fixture does not own. They are looked
    // up afresh for each test.
    MicrowaveBlastReaction* oven = nullptr;
    RedirectToMe* gather = nullptr;
};

TEST_F(Gathering, AKidIsListedOnceHoweverOftenItWalksIn) {
    auto* kid = engine->FindObjectsOfType<KidHitReaction>().front();
    auto* agent = kid->Agent();
    ASSERT_NE(agent, nullptr);
    const glm::vec3 inside = gather->pointToGather->transform().position();
    const glm::vec3 outside = inside + glm::vec3(0.0f, 0.0f, -6.0f);
    // The kid is moved out before the volume is switched on, so that its first entry is the one
    // made in the loop.
    agent->Warp(outside);
    gather->gameObject().SetActive(true);
    Tick();
    Tick();
    // Other kids may be listed already. With two entries here, three visits by this kid may bring
    // the list to three, not five.
    const size_t before = gather->Gathered().size();
    for (int i = 0; i < 3; ++i) {
        agent->Warp(inside);
        Tick();
        Tick();
        agent->Warp(outside);
        Tick();
        Tick();
    }
    auto listed = gather->Gathered();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), static_cast<KidReactions*>(kid)), 1);
    EXPECT_LE(listed.size(), before + 1);
}

TEST_F(Gathering, AtNinetyDegreesTheBlastThrowsAKidAlongItsOwnUpNotAwayFromTheProp) {
    auto* kid = engine->FindObjectsOfType<KidHitReaction>().front();
    // Well to the side of the microwave: away from it would be mostly sideways.
    const glm::vec3 side = oven->transform().position() + glm::vec3(3.0f, 0.0f, 0.0f);
    kid->Agent()->Warp({side.x, 0.0f, side.z});
    Tick();
    // Filling the list by hand bypasses the volume, so exactly one kid is due to be thrown, and
    // calling ThrowKids directly skips the build-up.
    gather->kidsInArea.clear();
    gather->kidsInArea.emplace_back(kid);
    oven->ThrowKids();
    Tick();
    auto* ragdoll = kid->gameObject().GetComponent<platform::Ragdoll>();
    ASSERT_NE(ragdoll, nullptr);
    ASSERT_TRUE(ragdoll->physical());
    // Read one tick after the throw, before gravity has had time to change the direction much.
    const glm::vec3 v = ragdoll->hipsBody()->velocity();
    EXPECT_GT(v.y, 5.0f);
    // The sideways speed must stay under a fifth of the upward speed: at 10 up, less than 2
    // sideways. A push away from the microwave, 3 units to the side, would break this.
    EXPECT_LT(glm::length(glm::vec2(v.x, v.z)), 0.2f * v.y) << "straight up along the kid's up";
    // The throw moves the kid from one list to the other: the gather list ends empty and the list
    // of thrown kids holds this one alone.
    EXPECT_TRUE(gather->kidsInArea.empty());
    EXPECT_EQ(GameManager::instance->kidsAfterRagdoll.size(), 1u);
}

}  // namespace
