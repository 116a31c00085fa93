// The two tutorial steps whose end the game stores itself: the teach-to-throw tutorial of level 3 is over
// with an item in the paw, the scratch tutorial of level 2 with the first scratch its hand points at.
#include "PlayerFixture.h"

#include "platform/content/Library.h"
#include "player/OurThirdPersonController.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

class StoredTutorialFlags : public PlayerFixture {};

TEST_F(StoredTutorialFlags, TheTeachToThrowTutorialEndsWithThePickAndLetsTheThrowGo) {
    PlayLevel(3);
    PrefManager::SetisTeacherThrowTutorial(false);
    ui().TutorialsAfterVideo();
    ASSERT_TRUE(PrefManager::isTeacherThrowTutorialShowing());
    ASSERT_TRUE(Has(DesignEvents(), "Tutorial2:Start"));
    PickableItem* book = engine->content()
                             .Instantiate("Book", {-10.0f, 0.03f, 0.0f}, {1, 0, 0, 0})
                             ->GetComponent<PickableItem>();
    Tick();
    CatTo(*book);
    Tap(kPickButton);
    EXPECT_TRUE(PrefManager::isTeacherThrowTutorial()) << "stored once an item is in the paw";
    EXPECT_EQ(store().GetInt("isTeacherThrowTutorial", 0), 1);
    Tap(kThrowButton);
    EXPECT_TRUE(book->isThrownByPlayer) << "the throw, which waits for the tutorial's end, goes";
    // The next load of level 3 starts no second tutorial.
    ui().TutorialsAfterVideo();
    auto events = DesignEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("Tutorial2:Start")), 1);
}

TEST_F(StoredTutorialFlags, TheScratchTutorialEndsWithTheFirstScratchItsHandPointsAt) {
    PlayLevel(2);
    PrefManager::SetisScratchTutorialShown(false);
    PrefManager::SetIsTutorialCostumePanelUsed(true);
    ui().TutorialsAfterVideo();
    ASSERT_TRUE(Shown(ui().ScratchButtonHandTutorial));
    EXPECT_FALSE(PrefManager::isScratchTutorialShown());
    platform::InputCommand slap;
    slap.pressed = static_cast<uint32_t>(platform::Button::Slap);
    Tick(slap);
    EXPECT_TRUE(PrefManager::isScratchTutorialShown());
    EXPECT_FALSE(Shown(ui().ScratchButtonHandTutorial));
    EXPECT_TRUE(Cat()->GetComponent<OurThirdPersonController>()->slapTrigger->activeSelf())
        << "the paw is out";
    RunSeconds(0.35);
    EXPECT_FALSE(Cat()->GetComponent<OurThirdPersonController>()->slapTrigger->activeSelf());
}

}  // namespace
