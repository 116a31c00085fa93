// Winning and wearing Miss Krumb's costumes: the unlock filler on the level-complete screen fills half a
// costume per completed level and offers a full one for a rewarded advert; the won costume is what she
// wears on the next level (her outfit, her reactions, the music); the wardrobe and the free-costume screen.
#include "../ui/ScreensFixture.h"

#include "../FakeAdverts.h"
#include "audio/GameplayBgMusic.h"
#include "core/GameManager.h"
#include "core/SceneLinks.h"
#include "costumes/CostumeFillerManager.h"
#include "costumes/CostumeManager.h"
#include "costumes/CostumeProgress.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UiText.h"
#include "teacher/AnimationHandler.h"
#include "ui/IntroVideo.h"

namespace tabby::testing {
namespace {

// Fixture for the costume tests. Costume state lives partly in PrefManager, partly in progress and
// advert statics that outlast a scene load, so a test can load several scenes in a row and still
// see one player's history.
class Wardrobe : public ScreensFixture {
  public:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Each test has to count from an empty bar: a half left over from an earlier test would
        // turn the 50% expected after one level into a full bar.
        CostumeProgress::ForgetForNewProcess();
    }
    void TearDown() override {
        // The static would otherwise still point at this test's component when the next test
        // starts.
        Adverts::instance.Reset();
        ScreensFixture::TearDown();
    }
    // The advertising of the loaded scenes, kept across loads as the real one is.
    FakeAdverts& Ads(bool fill) {
        auto* o = engine->CreateObject("FakeAds");
        engine->DontDestroyOnLoad(o);
        auto* ads = o->AddComponent<FakeAdverts>();
        // With fill true a claim shows the rewarded advert and grants the costume; with false the
        // tap only asks for a load and the player gets the not-available notice.
        ads->fill = fill;
        Adverts::instance = ads;
        return *ads;
    }
    // A completed level's screen, its bar watched to the end.
    CostumeFillerManager* LevelCompleteScreen() {
        // Each call counts as one more completed level, so the number of calls in a test decides
        // how full the bar is.
        engine->LoadScene(2);
        RunSeconds(2.5);
        auto* o = engine->Find("LevelEndCanvas/LevelCompletePanel/CostumeFiller");
        return o ? o->GetComponent<CostumeFillerManager>() : nullptr;
    }
    // A missing object, a missing text component and an empty text all give "", so a wrong path
    // fails the comparison instead of crashing the test.
    std::string Text(const std::string& path) {
        auto* o = Object(path);
        auto* t = o ? o->GetComponent<platform::UiText>() : nullptr;
        return t ? t->text : "";
    }
    static constexpr const char* kFiller = "LevelEndCanvas/LevelCompletePanel/CostumeFiller";
};

TEST_F(Wardrobe, TwoCompletedLevelsFillTheFirstCostumeAndAClaimWithAnAdvertMakesItHers) {
    // This is the first completed level, and LevelCompleteScreen below is the second: 50% + 50%
    // fills costume 1. The fake advert object survives that second load, so the same counters can
    // be read after the claim.
    OpenLevelEnd(false);
    FakeAdverts& ads = Ads(true);
    RunSeconds(2.5);
    EXPECT_TRUE(HasEvent("GamePlay:FillerScreen:Show"));
    EXPECT_EQ(Text(std::string(kFiller) + "/Bar/Percent"), "50%");
    EXPECT_FALSE(Active(std::string(kFiller) + "/ClaimButton")) << "half a bar offers nothing";
    EXPECT_TRUE(Active(std::string(kFiller) + "/Picture/Picture Bunny"));

    CostumeFillerManager* filler = LevelCompleteScreen();
    ASSERT_TRUE(filler);
    EXPECT_FALSE(filler->IsFilling());
    EXPECT_TRUE(Active(std::string(kFiller) + "/ClaimButton"));
    EXPECT_TRUE(Active(std::string(kFiller) + "/NoThanksButton"));
    EXPECT_FALSE(Active(std::string(kFiller) + "/Bar/Percent")) << "the text goes once the bar is full";

    Tap(std::string(kFiller) + "/ClaimButton");
    EXPECT_EQ(ads.rewardedShown, 1);
    // The owned costumes are one comma-separated string. Costume 0, the default outfit, is in it
    // from the start, and a newly won number is appended.
    EXPECT_EQ(PrefManager::PurchaseCostumeNumber(), "0,1");
    // Four similar numbers are kept apart. SelectedCostumeNumber is the costume chosen to be worn,
    // SelectCostumeNumber the one last picked out, even if locked, PreviousCostumeNumber the one
    // worn before, and CurrentSelectedCostumeNumber the one the costume-change show has actually
    // put on her.
    EXPECT_EQ(PrefManager::SelectedCostumeNumber(), 1);
    EXPECT_EQ(PrefManager::SelectCostumeNumber(), 1);
    EXPECT_EQ(PrefManager::PreviousCostumeNumber(), 0);
    EXPECT_FALSE(PrefManager::IsAllCostumePurchased());
    EXPECT_TRUE(HasEvent("GamePlay:FillerScreen:Bunny:Claim:rAdDisplayed"));
    EXPECT_FALSE(Active(std::string(kFiller) + "/ClaimButton"));

    // The next completed level fills the next costume.
    LevelCompleteScreen();
    // The third level starts over on costume 2: the first two halves were used up by the Bunny, so
    // the bar reads 50% and not more.
    EXPECT_TRUE(Active(std::string(kFiller) + "/Picture/Picture CowGirl"));
    EXPECT_EQ(Text(std::string(kFiller) + "/Bar/Percent"), "50%");
}

TEST_F(Wardrobe, WithoutAnAdvertNothingIsGrantedAndNoThanksLeavesTheNextButtonToGoOn) {
    OpenLevelEnd(false);
    FakeAdverts& ads = Ads(false);
    RunSeconds(2.5);
    // The second level fills the bar, because the claim button is offered only then.
    LevelCompleteScreen();
    Tap(std::string(kFiller) + "/ClaimButton");
    EXPECT_EQ(PrefManager::PurchaseCostumeNumber(), "0");
    EXPECT_EQ(PrefManager::SelectedCostumeNumber(), 0);
    // The tap that found no advert asked for one to be loaded, which is what makes another try
    // worthwhile.
    EXPECT_EQ(ads.loads, 1);
    EXPECT_TRUE(Active(std::string(kFiller) + "/AdNotAvailable"));
    EXPECT_TRUE(Active(std::string(kFiller) + "/ClaimButton")) << "the offer stays for another try";
    Tap(std::string(kFiller) + "/NoThanksButton");
    EXPECT_FALSE(Active(std::string(kFiller) + "/ClaimButton"));
    Tap("LevelEndCanvas/LevelCompletePanel/NextButton");
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 3.0));
}

TEST_F(Wardrobe, OwnedCostumesAreKeptOnceEachAndOwningAllFourIsStoredAndEndsTheFiller) {
    Launch();
    // The second argument is the total number of costumes. The repeated 1 is dropped and the rest
    // keep the order of purchase, not numeric order: "0", "0,1", "0,1", "0,1,3", "0,1,3,2". With
    // costume 0 that makes four, so the all-purchased flag is set.
    for (int n : {1, 1, 3, 2}) CostumeManager::PurchaseCostume(n, 4);
    EXPECT_EQ(PrefManager::PurchaseCostumeNumber(), "0,1,3,2");
    EXPECT_TRUE(PrefManager::IsAllCostumePurchased());
    OpenLevelEnd(false);
    RunSeconds(0.5);
    EXPECT_FALSE(HasEvent("GamePlay:FillerScreen:Show")) << "nothing is left to win";
    EXPECT_FALSE(Active(kFiller));
    EXPECT_TRUE(Active("LevelEndCanvas/LevelCompletePanel/NextButton"));
}

TEST_F(Wardrobe, TheWonCostumeIsWornOnTheNextLevelOutfitReactionsAndMusic) {
    Launch();
    CostumeManager::PurchaseCostume(2, 4);
    // Buying only adds to the owned list; wearing is a separate step, and without it she would
    // stay in the default outfit.
    CostumeManager::Wear(2);
    PlayLevel(3);
    auto* gm = GameManager::instance.Get();
    ASSERT_TRUE(gm && gm->teacher);
    platform::SceneObject* model = gm->teacher->FindInChildren("NormalModel");
    ASSERT_TRUE(model);
    // The costume-change show starts her in the outfit she wore before, then dresses her.
    EXPECT_TRUE(model->FindInChildren("Costume Default")->activeSelf());
    // Long enough for the show to finish. The checks before this line see the old outfit, those
    // after it the new one.
    RunSeconds(2.0);
    EXPECT_TRUE(model->FindInChildren("Costume CowGirl")->activeSelf());
    EXPECT_FALSE(model->FindInChildren("Costume Default")->activeSelf());
    EXPECT_EQ(PrefManager::CurrentSelectedCostumeNumber(), 2);
    EXPECT_EQ(model->GetComponent<platform::Animator>()->overrideController.name, "teacherCowGirl");
    // Her reactions speak with the costume's voice.
    model->GetComponent<platform::Animator>()->Play("Dance");
    RunSeconds(0.3);
    auto* voice = gm->teacher->GetComponent<platform::AudioSource>();
    ASSERT_TRUE(voice && voice->clip);
    EXPECT_EQ(voice->clip, model->GetComponent<AnimationHandler>()->cowGirlSound);
    auto* music = FirstActive<GameplayBgMusic>(*engine);
    // The size check guards the index below: the track is looked up by costume number, so costume
    // 2 needs at least three entries.
    ASSERT_TRUE(music && music->bgMusics.size() > 2);
    EXPECT_EQ(music->selectedMusic, music->bgMusics[2]);
}

TEST_F(Wardrobe, ThePanelShowsEachCostumeOwnedLockedOrWornAndWearsTheOneConfirmed) {
    Launch();
    CostumeManager::PurchaseCostume(1, 4);
    PrefManager::SetCompletedLevels(1);
    PlayLevel(6);
    UIManager::instance->OpenStore();
    RunSeconds(0.1);
    const std::string cards = "Canvas/CharacterSelectionPanel/Panel/Costumes/";
    EXPECT_EQ(Text(cards + "Costume DefaultMissKrumb/Status"), "Worn");
    EXPECT_EQ(Text(cards + "Costume Bunny/Status"), "Owned");
    EXPECT_EQ(Text(cards + "Costume CowGirl/Status"), "Locked");
    EXPECT_TRUE(Active("Canvas/CharacterSelectionPanel/Panel/SelectedText"));

    Tap(cards + "Costume CowGirl");
    // Tapping a locked card still moves the pick to it, so its hint can be shown, but the select
    // button stays hidden and the worn costume does not change.
    EXPECT_EQ(PrefManager::SelectCostumeNumber(), 2);
    EXPECT_EQ(Text("Canvas/CharacterSelectionPanel/Panel/NotAvailableText"),
              "Finish 3 levels and fill her bar to win it");
    EXPECT_FALSE(Active("Canvas/CharacterSelectionPanel/Panel/SelectButton"));

    Tap(cards + "Costume Bunny");
    ASSERT_TRUE(Active("Canvas/CharacterSelectionPanel/Panel/SelectButton"));
    Tap("Canvas/CharacterSelectionPanel/Panel/SelectButton");
    EXPECT_EQ(PrefManager::SelectedCostumeNumber(), 1);
    EXPECT_EQ(PrefManager::PreviousCostumeNumber(), 0);
    // This flag asks the next level to play the costume-change show.
    EXPECT_TRUE(PrefManager::CostumeChanged());
    EXPECT_EQ(Text(cards + "Costume Bunny/Status"), "Worn");
    EXPECT_TRUE(HasEvent("MainMenu:CharacterSelectionPanel:Bunny:Select:Tap"));

    // A costume its bar has unlocked, once enough levels are done, is bought for a rewarded advert.
    FakeAdverts& ads = Ads(true);
    CostumeManager::instance->costumeData[3].isUnlocked = true;
    PrefManager::SetCompletedLevels(5);
    Tap(cards + "Costume TiktokGranny");
    ASSERT_TRUE(Active("Canvas/CharacterSelectionPanel/Panel/PurchaseButton"));
    Tap("Canvas/CharacterSelectionPanel/Panel/PurchaseButton");
    EXPECT_EQ(ads.rewardedShown, 1);
    EXPECT_EQ(PrefManager::PurchaseCostumeNumber(), "0,1,3");
    EXPECT_TRUE(HasEvent("MainMenu:CharacterSelectionPanel:TiktokGranny:rAd:rAdDisplayed"));
    EXPECT_TRUE(Active("Canvas/CharacterSelectionPanel/Panel/SelectButton")) << "hers now, to be put on";
    // The advert buys the costume without dressing her: she keeps the Bunny until the select
    // button is tapped.
    EXPECT_EQ(PrefManager::SelectedCostumeNumber(), 1);

    Tap("Canvas/CharacterSelectionPanel/Panel/CloseButton");
    EXPECT_FALSE(Active("Canvas/CharacterSelectionPanel"));
}

// A costume chosen in the wardrobe is put on by the costume-change show at the next level's start; the film
// that opens the level waits for the change and then goes on to the level's tutorial, instead of stopping.
TEST_F(Wardrobe, AfterTheWardrobesSelectTheLevelsFilmWaitsForTheCostumeChangeThenItsTutorialFollows) {
    Launch();
    CostumeManager::PurchaseCostume(1, 4);
    // These three values are what the panel's select button leaves behind: costume 1 chosen, 0
    // still on her, and the change pending.
    PrefManager::SetSelectedCostumeNumber(1);
    PrefManager::SetCurrentSelectedCostumeNumber(0);
    PrefManager::SetCostumeChanged(true);
    PrefManager::SetIsTutorialLevel(true);
    PrefManager::SetLevelNumber(2);
    PrefManager::SetFirstGameLaunch(false);
    // The other tutorials are marked as shown so that the scratch tutorial is the one left to
    // follow the film.
    for (auto set : {&PrefManager::SetTutorialShown, &PrefManager::SetisObjectiveTutorialShown,
                     &PrefManager::SetisUITutorialShown, &PrefManager::SetisSwipeTutorialShown,
                     &PrefManager::SetisTaskTutorialShown, &PrefManager::SetisSlapTutorialShown})
        set(true);
    PrefManager::SetisScratchTutorialShown(false);
    Constant::isGameStarted = true;
    engine->LoadScene(0);
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 3.0));
    UIManager& ui = *UIManager::instance.Get();
    // An impatient player skips the film before the show has changed her.
    IntroVideo* film = nullptr;
    // The lambda stores the film it finds in the outer variable, so the pointer from the last poll
    // can be used after the wait.
    ASSERT_TRUE(
        RunUntil([&] { return (film = FirstActive<IntroVideo>(*engine)) && film->isPlaying(); }, 3.0));
    film->Skip();
    // A single tick lets the skip take effect while the show is still pending; the check below
    // proves that the film really has something to wait for.
    engine->Tick();
    EXPECT_EQ(PrefManager::CurrentSelectedCostumeNumber(), 0) << "the show has not changed her yet";
    // No costume has the number -1, so a value never sampled cannot pass for a real one. The
    // sample is taken in the very poll that first sees the hand, because a later reading could
    // hide a tutorial that came too early.
    int appliedWhenHandShown = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (ui.ScratchButtonHandTutorial && ui.ScratchButtonHandTutorial->activeSelf()) {
                appliedWhenHandShown = PrefManager::CurrentSelectedCostumeNumber();
                return true;
            }
            return false;
        },
        20.0))
        << "the level's scratch tutorial follows the film";
    EXPECT_EQ(appliedWhenHandShown, 1) << "after the change, not before";
    // The show has used up the request.
    EXPECT_FALSE(PrefManager::CostumeChanged());
    EXPECT_TRUE(ui.objectiveOverlay->activeSelf());
}

}  // namespace
}  // namespace tabby::testing
