// The power-ups on the real school: each ability item thrown at Miss Krumb freezes her in its reaction and
// she patrols again afterwards; the disco ball sets her and the kids dancing, the bee hive lets its bees out;
// the full-screen offer comes every minute of play and hands over the disco ball or the hive for an advert.
#include "../teacher/TeacherFixture.h"

#include "../FakeAdverts.h"
#include "core/Hud.h"
#include "kids/AiLocomotionKid.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "player/ObjectPicker.h"
#include "player/PickableItem.h"
#include "player/PowerupTrigger.h"
#include "player/ThrowObject.h"
#include "ui/UIManager.h"

namespace tabby::testing {
namespace {

// Each test puts a power-up item through one stage of its use and reads the outcome from the
// teacher, the kids, the picker or the UI. The fixture opens level 6 and places the cat, then lets
// two seconds pass before the test body runs. Hit tests launch the item by hand and wait for her
// animator state, then for her patrol. Advert tests first install a fake provider in the static
// Adverts::instance, which the game code then asks, and follow the item into the paw or the offer
// panel back out.
class PowerUps : public TeacherFixture {
  protected:
    void SetUp() override {
        TeacherFixture::SetUp();
        OpenLevel(6);
        PlaceCat({-18.0f, 0.0f, 12.0f});
        RunSeconds(2.0);
    }
    void TearDown() override {
        // The fake is a component of this test's engine, while the static instance outlives the
        // test, so the link is dropped before the base fixture tears down.
        Adverts::instance.Reset();
        TeacherFixture::TearDown();
    }
    // Call this before the step that asks for an advert. With fill true the tests get the item at
    // once; with false the request ends in a load and the offer stays open. The engine's scene
    // object owns the fake, so the reference is good only while that object lives.
    FakeAdverts& Ads(bool fill) {
        auto* ads = engine->CreateObject("FakeAds")->AddComponent<FakeAdverts>();
        ads->fill = fill;
        Adverts::instance = ads;
        return *ads;
    }
    // The item as the cat's throw sends it: free of the school, marked thrown, flying into her from a metre
    // away.
    void ThrowAtHer(platform::SceneObject& item) {
        // One metre above her position, so the item meets her body and not the floor at her feet.
        const glm::vec3 her = TeacherPosition() + glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 from = her + glm::vec3(0.0f, 0.2f, -1.2f);
        // Without a parent, the position set next is a place in the world and no longer depends on
        // the school's transform.
        item.SetParent(nullptr);
        item.transform().SetPosition(from);
        // The launch bypasses ThrowObject, so the mark of a player's throw has to be set by hand.
        item.GetComponent<PickableItem>()->isThrownByPlayer = true;
        auto* rb = item.GetComponent<platform::Rigidbody>();
        rb->SetKinematic(false);
        // The way to her is (0, -0.2, 1.2), about 1.22 m long, so the velocity is about (0, -0.82,
        // 4.93) and the item arrives in roughly a quarter of a second.
        rb->SetVelocity(glm::normalize(her - from) * 5.0f);
    }
    // Walking alone is not enough: no cause for a chase may be left either. The seconds are an
    // upper limit, as the wait ends once both hold.
    bool PatrolsAgain(double seconds) {
        return RunUntil(
            [&] { return teacher().TeacherState == TeacherState::Walk && !teacher().HasChaseCause(); },
            seconds);
    }
};

struct AbilityCase {
    const char* item;
    AbilityType ability;
    const char* state;  // her frozen reaction
};
// clang-format off
const AbilityCase kAbilities[] = {
    {"PowerUps/Balloon",    AbilityType::Balloon,    "BalloonAbility"},
    {"PowerUps/Cake",       AbilityType::Cake,       "CakeAbility"},
    {"PowerUps/FireBurger", AbilityType::FireBurger, "BurgerAbility"},
    {"PowerUps/Iron",       AbilityType::Iron,       "IronAbility"},
};
// clang-format on

class Ability : public PowerUps, public ::testing::WithParamInterface<AbilityCase> {};

TEST_P(Ability, ThrownAtHerItFreezesHerInItsReactionWithoutAChaseAndSheThenPatrolsAgain) {
    const AbilityCase& row = GetParam();
    platform::SceneObject* item = engine->Find(row.item);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->GetComponent<PowerupTrigger>()->abilityType, row.ability);
    EXPECT_TRUE(item->GetComponent<PickableItem>()->isAbility);
    // A handle, because the item is destroyed during the test: it turns false then, where the raw
    // pointer would dangle.
    platform::Handle<platform::SceneObject> thrown(item);
    ThrowAtHer(*item);
    ASSERT_TRUE(RunUntil([&] { return animator().IsInState(row.state); }, 2.0)) << "her " << row.state;
    EXPECT_TRUE(teacher().hitByAbility);
    EXPECT_FALSE(teacher().isHitByObjectByPlayer) << "an ability never starts a chase";
    EXPECT_FLOAT_EQ(agent().speed, 0.0f);
    // A tenth of a second over the item's one-second stay.
    RunSeconds(1.1);
    EXPECT_FALSE(thrown) << "the item goes a second after the hit";
    EXPECT_TRUE(PatrolsAgain(20.0));
    EXPECT_NE(teacher().TeacherState, TeacherState::ChasePropSound);
}

// Test names may hold only letters, digits and underscores, so the state names the case, as in
// CakeAbility; the item path has a slash.
INSTANTIATE_TEST_SUITE_P(Table, Ability, ::testing::ValuesIn(kAbilities),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(PowerUps, TheDiscoBallSetsHerAndTheKidsDancingAndSheGoesBackToHerRoundAfterwards) {
    platform::SceneObject* disco = engine->Find("PowerUps/DiscoBall");
    ASSERT_TRUE(disco);
    ThrowAtHer(*disco);
    ASSERT_TRUE(RunUntil([&] { return animator().IsInState("Dance"); }, 2.0));
    int dancing = 0;
    // Counted in the tick her dance is first seen, so at least one kid must already be dancing by
    // then.
    for (auto* kid : engine->FindObjectsOfType<AiLocomotionKid>()) dancing += kid->isDancing ? 1 : 0;
    EXPECT_GT(dancing, 0) << "the kids dance with her";
    EXPECT_TRUE(PatrolsAgain(40.0));
}

TEST_F(PowerUps, TheBeeHiveLetsItsBeesOutOnHerAndSheGoesBackToHerRoundAfterwards) {
    platform::SceneObject* hive = engine->Find("PowerUps/Beehive");
    ASSERT_TRUE(hive);
    ThrowAtHer(*hive);
    ASSERT_TRUE(RunUntil([&] { return animator().IsInState("BeeHive"); }, 2.0));
    EXPECT_TRUE(PatrolsAgain(40.0));
}

TEST_F(PowerUps, AnAbilityItemIsTakenIntoThePawForAnAdvertReadyToThrow) {
    FakeAdverts& ads = Ads(true);
    platform::SceneObject* cake = engine->Find("PowerUps/Cake");
    ObjectPicker* picker = ObjectPicker::instance.Get();
    ASSERT_TRUE(cake && picker);
    // Set directly, in place of the cat looking at the cake; the short run after it gives the game
    // ticks to take up the selection before the button is invoked.
    picker->selectedItem = cake->GetComponent<PickableItem>();
    RunSeconds(0.1);
    // The ability button answers for the item under the cat's gaze.
    auto* button = UIManager::instance->AbilityButton->GetComponent<platform::UiButton>();
    ASSERT_TRUE(button);
    button->onClick.Invoke();
    EXPECT_EQ(ads.loads, 0);
    EXPECT_TRUE(picker->m_Pick);
    EXPECT_TRUE(picker->isPickedPowerUp);
    EXPECT_EQ(cake->tag, "Untagged");
    auto* thrower = picker->gameObject().GetComponent<ThrowObject>();
    EXPECT_EQ(thrower->throwablePrefab.Get(), cake);
    // A lambda called on the spot: it keeps the ids of design events only, in the order they were
    // recorded.
    auto ids = [&] {
        std::vector<std::string> out;
        for (auto& e : engine->services().events().events())
            if (e.value("type", "") == "design") out.push_back(e.value("id", ""));
        return out;
    }();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "GamePlay:PowerUp:Cake:Tap"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "GamePlay:PowerUp:Cake:rAdDisplayed"), ids.end());
}

TEST_F(PowerUps, AMinuteIntoPlayTheOfferComesAndItsAdvertPutsThePowerUpInThePaw) {
    FakeAdverts& ads = Ads(true);
    UIManager& ui = *UIManager::instance.Get();
    ui.StartVGPCounter();
    ASSERT_TRUE(ui.isVGPCounterRunning);
    ASSERT_TRUE(RunUntil([&] { return ui.discoVGPUi->activeSelf() || ui.beehiveVgpUi->activeSelf(); }, 61.0));
    // Either offer may come up, so the choice is noted now; taking the item closes both panels and
    // it could not be read afterwards.
    const bool disco = ui.discoVGPUi->activeSelf();
    EXPECT_FALSE(ui.hud->activeSelf());
    EXPECT_FALSE(controller().playerCam->activeSelf());
    ASSERT_TRUE(ui.vgpPickable);
    if (disco)
        ui.GetDiscoBallAfterRad();
    else
        ui.GetBeehiveAfterRad();
    (void)ads;
    auto* thrower = controller().player->GetComponent<ThrowObject>();
    EXPECT_EQ(thrower->currentPickable, disco ? PickableTypes::DiscoBall : PickableTypes::Beehive);
    EXPECT_TRUE(thrower->handObject && thrower->handObject->activeSelf()) << "in the paw";
    EXPECT_TRUE(ui.VGPUsed);
    EXPECT_FALSE(ui.discoVGPUi->activeSelf() || ui.beehiveVgpUi->activeSelf());
    EXPECT_TRUE(ui.hud->activeSelf());
    EXPECT_TRUE(controller().playerCam->activeSelf());
    EXPECT_TRUE(ui.isVGPCounterRunning) << "the next offer is counted down";
}

TEST_F(PowerUps, ClosingTheOfferWithoutAdvertsBringsPlayBackAndPausedPlayGetsNoOffer) {
    FakeAdverts& ads = Ads(false);
    UIManager& ui = *UIManager::instance.Get();
    // Opens the offer directly, without the minute's countdown.
    ui.EnableVGP();
    const bool disco = ui.discoVGPUi->activeSelf();
    ASSERT_TRUE(disco || ui.beehiveVgpUi->activeSelf());
    if (disco)
        ui.GetDiscoBallAfterRad();
    else
        ui.GetBeehiveAfterRad();
    EXPECT_EQ(ads.loads, 1) << "no advert: a new one is asked for, the panel stays";
    EXPECT_TRUE(disco ? ui.discoVGPUi->activeSelf() : ui.beehiveVgpUi->activeSelf());
    if (disco)
        ui.CloseVGPDiscoBall();
    else
        ui.CloseVGPBeehive();
    RunSeconds(1.5);
    EXPECT_EQ(ads.interstitials, 1) << "the close always asks for an interstitial";
    EXPECT_FALSE(ui.discoVGPUi->activeSelf() || ui.beehiveVgpUi->activeSelf());
    EXPECT_TRUE(ui.hud->activeSelf());
    EXPECT_TRUE(ui.objectiveOverlay->activeSelf());
    EXPECT_TRUE(ui.isVGPCounterRunning);

    ui.OpenPausePanel();
    // Called directly again, so it is the call itself that must refuse while the pause panel is
    // open, not a stopped countdown.
    ui.EnableVGP();
    EXPECT_FALSE(ui.discoVGPUi->activeSelf() || ui.beehiveVgpUi->activeSelf()) << "no offer over the pause";
}

// Separate from PowerUps, whose setup would open level 6 first.
class PowerUpsHint : public TeacherFixture {};

TEST_F(PowerUpsHint, OnLevelOneTheGuideDogPointsOutThePowerUps) {
    OpenLevel(1);
    RunSeconds(2.5);
    bool said = false;
    for (auto* text : engine->FindObjectsOfType<platform::UiText>())
        said = said || text->text == "I've left some awesome power-ups in the house! Go Find them!";
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace tabby::testing
