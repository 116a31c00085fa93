// The intro film at the start of play and what its end hands the screen to: the first tutorial's letter,
// objective panel and image on a fresh install, the scratch or free-costume tutorial of level 2 and the
// teach-to-throw tutorial of level 3.
#include "ScreensFixture.h"

#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "platform/character/CharacterController.h"
#include "platform/nav/NavAgent.h"
#include "platform/services/Services.h"
#include "platform/ui/UiText.h"
#include "ui/BullDogInstructions.h"
#include "ui/IntroVideo.h"

#include <functional>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Drives the gameplay scene from a prepared save to the end of the intro film and checks which
// panels, events and characters that end brings up. The fixture launches, writes the saved flags,
// loads scene 0 and returns once the film is playing; a test then taps Skip or lets the clock run
// out. The flags must be in place before the scene loads, since they select the tutorial that
// follows. Panels are reached through UIManager::instance and saved progress through PrefManager,
// so the scene has to be up before a helper dereferences them.
constexpr const char* kSkip = "Player/TutorialCanvas/IntroCinematicObject/SkipButton";
constexpr const char* kTutorialImage = "Player/TutorialCanvas/TutorialImage";
constexpr const char* kLetterOk = "Player/TutorialCanvas/LetterPanel/Card/OkButton";
constexpr const char* kObjectiveOk = "Player/TutorialCanvas/ObjectiveTutorialPanel/Card/OkButton";

// Enter and EnterLevel return with the film running, while LaunchToTheChapterPanel stops at the
// home screen before it. An ASSERT inside one of these helpers leaves just that helper, not the
// test that called it.
class IntroFilm : public ScreensFixture {
  public:
    // Through the splash into the gameplay scene with the store as `prepare` leaves it, until the film has
    // begun.
    void Enter(const std::function<void()>& prepare) {
        Launch();
        // Runs after Launch and before the scene load, so the scene starts from the values written
        // here. Written after the load, they would come too late for whatever the scene decides as
        // it starts.
        prepare();
        engine->LoadScene(0);
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 3.0));
        // Film() is null until the UIManager and its cutscene object exist, so the pointer is
        // tested before isPlaying on each poll.
        ASSERT_TRUE(RunUntil([&] { return Film() && Film()->isPlaying(); }, 1.0))
            << "the film starts with play";
        // Added once the film is already playing, so `ends` counts the ends from this point on.
        // GoogleTest builds a new fixture object for each test, which starts the count at zero.
        Film()->loopPointReached.AddListener([this] { ++ends; });
    }
    // A player who reached `level` (2 or later), past the first tutorial and the tutorials of earlier
    // levels, coming back from the level before it in the same process.
    void EnterLevel(
        int level, const std::function<void()>& extra = [] {}) {
        // The comparisons with `level` mark the tutorials of earlier levels as done and leave the
        // level's own one due. Level 2 leaves slap, scratch and throw due; level 3 has slap and
        // scratch done and throw due; level 4 has all three done and the cafe area set.
        Enter([&] {
            PrefManager::SetFirstGameLaunch(false);
            PrefManager::SetIsTutorialLevel(true);
            PrefManager::SetLevelNumber(level);
            PrefManager::SetTutorialShown(true);
            PrefManager::SetisObjectiveTutorialShown(true);
            PrefManager::SetisUITutorialShown(true);
            PrefManager::SetisSwipeTutorialShown(true);
            PrefManager::SetisTaskTutorialShown(true);
            PrefManager::SetisSlapTutorialShown(level > 2);
            PrefManager::SetisScratchTutorialShown(level > 2);
            PrefManager::SetisTeacherThrowTutorial(level > 3);
            PrefManager::SetCafeArea(level > 3);
            // With this set the film starts by itself once the scene is up.
            // LaunchToTheChapterPanel does not set it and ends at the chapter panel instead.
            Constant::isGameStarted = true;
            // Runs last, so a test can override any flag set above.
            extra();
        });
    }
    void Tick() { engine->Tick(); }
    // A later launch of a player past the first tutorial, from the splash to the chapter panel at a level,
    // `seconds` after the gameplay scene came.
    void LaunchToTheChapterPanel(int levelNumber, double seconds, const std::function<void()>& prepare = {}) {
        Launch();
        PrefManager::SetFirstGameLaunch(false);
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetisObjectiveTutorialShown(true);
        PrefManager::SetisUITutorialShown(true);
        PrefManager::SetLevelNumber(levelNumber);
        // The default is an empty std::function, and calling one throws std::bad_function_call,
        // hence the test. It comes after the flags above so that it can override them.
        if (prepare) prepare();
        engine->LoadScene(0);
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 3.0));
        RunSeconds(seconds);
        ASSERT_TRUE(Shown(ui().chapterPanel));
    }
    // Builds the slash-separated path that Tap takes by climbing to the root first: a PlayButton
    // under Panel under Canvas gives "Canvas/Panel/PlayButton".
    static std::string PathOf(const platform::SceneObject& o) {
        return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name;
    }
    // Needs a film that is already playing, as Film() is dereferenced unchecked. The limit of five
    // seconds leaves two spare over the film's three.
    void RunFilmOut() {
        ASSERT_TRUE(RunUntil([&] { return Film()->hasEnded(); }, 5.0));
    }

    UIManager& ui() { return *UIManager::instance.Get(); }
    // Looks the film up afresh on each call instead of keeping a pointer, and gives null while the
    // scene has no UIManager or no cutscene object.
    IntroVideo* Film() {
        auto* ui = UIManager::instance.Get();
        return ui && ui->introCutScene ? ui->introCutScene->GetComponent<IntroVideo>() : nullptr;
    }
    // Asks for activity in the hierarchy, so a panel that is active itself but sits under an
    // inactive parent counts as hidden. An empty handle counts as hidden too.
    static bool Shown(const platform::Handle<platform::SceneObject>& o) {
        return o && o->activeInHierarchy();
    }
    platform::SceneObject* Cat() { return GameManager::instance->playerControllerTP.Get(); }
    // Gives an empty string when the current guide dog is not a BullDogInstructions or has no
    // text, so a comparison with a real line simply fails.
    std::string DogLine() {
        auto* dog = GuideDog::instance.As<BullDogInstructions>().Get();
        return dog && dog->text ? dog->text->text : "";
    }
    // True when all three parts are shown. A false result proves no more than that one of them is
    // hidden, which is why the test of the film's end checks each part by itself.
    bool FilmOnScreen() {
        return Shown(ui().cutSceneRender) && Shown(ui().introCinematicObject) && Shown(ui().introCutScene);
    }

    int ends = 0;
};

// --- The film ---------------------------------------------------------------------------------------------

struct EndCase {
    const char* name;
    double skipAt;  // seconds after the film began; negative: no skip
    // Taps made in a row at skipAt; not read when skipAt is negative.
    int skips;
};

class FilmEnd : public IntroFilm, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FilmEnd, HandsTheScreenBackOnce) {
    // Level 3's tutorial counts the film's ends: it starts once per end.
    EnterLevel(3);
    EXPECT_TRUE(FilmOnScreen());
    const double began = engine->clock().time();
    if (GetParam().skipAt >= 0) {
        RunSeconds(GetParam().skipAt);
        // In the SkippedTwice case the second tap comes when the film has already ended, and the
        // count of ends below must still be one.
        for (int i = 0; i < GetParam().skips; ++i) Tap(kSkip);
        EXPECT_TRUE(Film()->hasEnded());
        // An end before the full length shows that the tap caused it and not the film running out.
        EXPECT_LT(engine->clock().time() - began, IntroVideo::kPlaySeconds);
    } else {
        // The two waits straddle the end: 2.9 seconds in the film still plays, and at 3.1 it is
        // over.
        RunSeconds(IntroVideo::kPlaySeconds - 0.1);
        EXPECT_FALSE(Film()->hasEnded()) << "it plays its three seconds";
        RunSeconds(0.2);
        EXPECT_TRUE(Film()->hasEnded());
    }
    EXPECT_FALSE(Shown(ui().cutSceneRender));
    EXPECT_FALSE(Shown(ui().introCinematicObject));
    EXPECT_FALSE(Shown(ui().introCutScene));
    // Waits longer than a whole film. One skipped after 1 second would have run out at 3, and this
    // wait lasts until about 5, so a second end from the leftover playing time would be counted.
    RunSeconds(IntroVideo::kPlaySeconds + 1.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(CountEvent("Tutorial2:Start"), 1);
}

INSTANTIATE_TEST_SUITE_P(IntroFilm, FilmEnd,
                         ::testing::Values(EndCase{"PlayedThrough", -1.0, 0}, EndCase{"Skipped", 1.0, 1},
                                           EndCase{"SkippedTwice", 0.5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroFilm, WaitsForTheChapterPanelsPlay) {
    // Five seconds is longer than the film, so a film that had started by itself would have been
    // playing or finished by now.
    LaunchToTheChapterPanel(4, 5.0);
    ASSERT_NE(Film(), nullptr);
    EXPECT_FALSE(Film()->isPlaying());
    EXPECT_FALSE(Shown(ui().cutSceneRender));
    ASSERT_NE(ui().chapterLevelText.Get(), nullptr);
    EXPECT_EQ(ui().chapterLevelText->text, "Level 4") << "the home screen says which level Play starts";
    platform::SceneObject* play = ui().chapterPanel->FindInChildren("PlayButton");
    ASSERT_NE(play, nullptr);
    Tap(PathOf(*play));
    Tick();
    EXPECT_TRUE(Film()->isPlaying());
    EXPECT_TRUE(FilmOnScreen());
}

// The home screen's More Games: the studio's panel holds the game still until it is closed.
TEST_F(IntroFilm, MoreGamesFreezesTheHomeScreenUntilClosed) {
    LaunchToTheChapterPanel(3, 1.0);
    platform::SceneObject* more = ui().chapterPanel->FindInChildren("MoreGamesButton");
    ASSERT_NE(more, nullptr);
    Tap(PathOf(*more));
    Tick();
    ASSERT_NE(engine->Find("CrossPromotion_Popup"), nullptr);
    // The scale stays at zero through the visit below and returns to one when the popup is closed.
    EXPECT_EQ(engine->clock().timeScale(), 0.0f);

    Tap("CrossPromotion_Popup/Panel/VisitButton");
    Tick();
    // The cast gives null if the engine runs with another kind of browser service; the recording
    // one keeps the list of opened addresses that is compared below.
    auto* browser = dynamic_cast<platform::RecordingBrowser*>(&engine->services().browser());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->opened(), std::vector<std::string>{"https://tabbyriot.example/more-games"});

    Tap("CrossPromotion_Popup/Panel/CloseButton");
    Tick();
    EXPECT_EQ(engine->Find("CrossPromotion_Popup"), nullptr);
    EXPECT_EQ(engine->clock().timeScale(), 1.0f);
    EXPECT_TRUE(Shown(ui().chapterPanel));
}

TEST_F(IntroFilm, ALaunchIntoLevelOneShowsTheTaskPanelWithPlayNotOverTheChapterPanel) {
    // Clearing the flag makes the level's task panel due, so its absence on the home screen comes
    // from waiting for Play and not from having been shown before.
    LaunchToTheChapterPanel(1, 2.0, [] { PrefManager::SetisTaskTutorialShown(false); });
    EXPECT_FALSE(Shown(ui().TaskTutorail)) << "the home screen is not covered by a level's panel";
    Tap(PathOf(*ui().chapterPanel->FindInChildren("PlayButton")));
    Tick();
    EXPECT_TRUE(Shown(ui().TaskTutorail));
    EXPECT_TRUE(FilmOnScreen()) << "the film plays over it";
}

TEST_F(IntroFilm, HoldsTheCatsMovementWhileItPlays) {
    // At level 4 EnterLevel has marked the earlier tutorials as done, so the film is what holds
    // the cat here.
    EnterLevel(4);
    auto* controller = Cat()->GetComponent<platform::CharacterController>();
    ASSERT_NE(controller, nullptr);
    const glm::vec3 start = Cat()->transform().position();
    platform::InputCommand walk;
    walk.joystick = {0.0f, 1.0f};
    for (int i = 0; i < 60; ++i) {
        engine->SetInput(walk);
        engine->Tick();
    }
    EXPECT_LT(glm::length(Cat()->transform().position() - start), 0.05f) << "no walking under the card";
    Tap(kSkip);
    EXPECT_FALSE(controller->inputLocked());
    // The same stick input as before, measured from the same start. The bound is ten times the
    // drift allowed under the film, so leftover movement cannot satisfy it.
    for (int i = 0; i < 30; ++i) {
        engine->SetInput(walk);
        engine->Tick();
    }
    EXPECT_GT(glm::length(Cat()->transform().position() - start), 0.5f) << "the cat walks once it is over";
}

TEST_F(IntroFilm, WaitsOnScaledTimeUnderThePausePanel) {
    EnterLevel(4);
    RunSeconds(1.0);
    Tap("Canvas/HUD/PauseButton");
    EXPECT_TRUE(FilmOnScreen()) << "the pause panel is drawn over the film";
    EXPECT_TRUE(Active("Canvas/PausePanel"));
    // The pause outlasts the two seconds the film has left, so a film on unscaled time would end
    // here.
    RunSeconds(5.0);
    EXPECT_FALSE(Film()->hasEnded());
    Tap("Canvas/PausePanel/Panel/ResumeButton");
    EXPECT_TRUE(FilmOnScreen());
    // One second was played before the pause, so 1.8 more makes 2.8 and the film still runs; the
    // next 0.3 takes it to 3.1, past its end.
    RunSeconds(IntroVideo::kPlaySeconds - 1.0 - 0.2);
    EXPECT_FALSE(Film()->hasEnded());
    RunSeconds(0.3);
    EXPECT_TRUE(Film()->hasEnded());
    EXPECT_EQ(ends, 1);
}

// --- A fresh install ----------------------------------------------------------------------------------

TEST_F(IntroFilm, AFreshInstallGoesFromTheFilmToTheLetterTheObjectivePanelAndTheTutorialImage) {
    Enter([] {});
    // False means that the tutorial level is still to be finished; ReturnAfterFilm sets this same
    // flag from tutorialLevelDone.
    ASSERT_FALSE(PrefManager::IsTutorialLevel());
    // Under the film the tutorial image takes no tap.
    Tap(kTutorialImage);
    EXPECT_FALSE(HasEvent("Tutorial1:Step1:Start"));
    EXPECT_FALSE(Shown(ui().JoystickHandTutorial));
    EXPECT_FALSE(PrefManager::TutorialShown());
    EXPECT_FALSE(Cat()->activeSelf()) << "the cat waits for the film";

    Tap(kSkip);
    EXPECT_TRUE(Shown(ui().LetterPanel));
    EXPECT_FALSE(Shown(ui().tutorialImage)) << "one screen at a time";
    EXPECT_FALSE(Shown(ui().objectiveTutorialPanel));
    // The cat is already active while the letter is still open; it waits for the film and not for
    // the panels after it.
    EXPECT_TRUE(Cat()->activeSelf());

    Tap(kLetterOk);
    EXPECT_FALSE(Shown(ui().LetterPanel));
    EXPECT_TRUE(Shown(ui().objectiveTutorialPanel));
    EXPECT_FALSE(Shown(ui().tutorialImage));

    Tap(kObjectiveOk);
    EXPECT_FALSE(Shown(ui().objectiveTutorialPanel));
    EXPECT_TRUE(Shown(ui().tutorialImage));
    EXPECT_FALSE(Shown(ui().hintButton));

    Tap(kTutorialImage);
    EXPECT_FALSE(Shown(ui().tutorialImage));
    EXPECT_TRUE(Shown(ui().JoystickHandTutorial));
    EXPECT_TRUE(Shown(ui().gameplayUI));
    // Stored by the tap on the image: it was still false after the tap under the film.
    EXPECT_TRUE(PrefManager::TutorialShown());
    auto ids = DesignEvents();
    const std::vector<std::string> expected{"Tutorial1:Start", "Tutorial1:OkButton:Tap"};
    std::vector<std::string> tutorial;
    // rfind with position 0 matches at the start alone, so this is a prefix test that drops events
    // of other systems. The whole list is then compared, so a repeated or reordered tutorial event
    // fails too.
    for (auto& id : ids)
        if (id.rfind("Tutorial", 0) == 0) tutorial.push_back(id);
    EXPECT_EQ(tutorial, expected);
}

// The four cases cross both flags. The expected image follows tutorialLevelDone alone: a stored
// tutorialShown neither hides it in the tutorial level nor brings it up later.
struct ReturnCase {
    const char* name;
    bool tutorialLevelDone;
    bool tutorialShown;
    bool imageAfterFilm;
};

class ReturnAfterFilm : public IntroFilm, public ::testing::WithParamInterface<ReturnCase> {};

// The letter and the objective panel are behind the player: the film's end leads to play, through the
// tutorial image only while the tutorial level is still to be finished.
TEST_P(ReturnAfterFilm, ShowsTheTutorialImageOnlyInTheTutorialLevel) {
    const ReturnCase c = GetParam();
    Enter([&] {
        PrefManager::SetFirstGameLaunch(false);
        PrefManager::SetIsTutorialLevel(c.tutorialLevelDone);
        PrefManager::SetLevelNumber(c.tutorialLevelDone ? 4 : 1);
        PrefManager::SetisObjectiveTutorialShown(true);
        PrefManager::SetisUITutorialShown(true);
        PrefManager::SetTutorialShown(c.tutorialShown);
        PrefManager::SetisSwipeTutorialShown(c.tutorialLevelDone);
        PrefManager::SetCafeArea(true);
        Constant::isGameStarted = true;
    });
    RunFilmOut();
    Tick();
    EXPECT_EQ(Shown(ui().tutorialImage), c.imageAfterFilm);
    EXPECT_FALSE(Shown(ui().LetterPanel));
    EXPECT_FALSE(Shown(ui().objectiveTutorialPanel));
    if (c.imageAfterFilm) {
        Tap(kTutorialImage);
        EXPECT_TRUE(Shown(ui().JoystickHandTutorial)) << "the tutorial starts from the image's tap";
        EXPECT_TRUE(Shown(ui().gameplayUI));
    }
    EXPECT_TRUE(Cat()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(IntroFilm, ReturnAfterFilm,
                         ::testing::Values(ReturnCase{"TutorialLevelImageNotYetShown", false, false, true},
                                           ReturnCase{"TutorialLevelImageShownBefore", false, true, true},
                                           ReturnCase{"LaterLevel", true, true, false},
                                           ReturnCase{"LaterLevelImageNeverStored", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Level 2 and level 3 ------------------------------------------------------------------------------

struct ScratchCase {
    const char* name;
    // Comma-separated costume numbers. "0,1" holds the second costume and leads to the scratch
    // hand, while "0,2" holds another one and still leads to the free costume screen unless the
    // costume panel was used.
    const char* owned;
    bool costumePanelUsed;
    bool scratch;
};

class Level2AfterFilm : public IntroFilm, public ::testing::WithParamInterface<ScratchCase> {};

TEST_P(Level2AfterFilm, ShowsTheScratchHandOrTheFreeCostumeScreen) {
    const ScratchCase c = GetParam();
    EnterLevel(2, [&] {
        PrefManager::SetPurchaseCostumeNumber(c.owned);
        PrefManager::SetIsTutorialCostumePanelUsed(c.costumePanelUsed);
    });
    EXPECT_TRUE(Shown(ui().lookRegion)) << "until the film is over";
    EXPECT_FALSE(Shown(ui().ScratchButtonHandTutorial));
    EXPECT_FALSE(Shown(ui().CostumeFillerTutorial));
    RunFilmOut();
    Tick();
    EXPECT_FALSE(Shown(ui().lookRegion));
    // One expected flag drives these four checks, so the scratch hand with the dog's line and the
    // costume screen with its event must exclude each other.
    EXPECT_EQ(Shown(ui().ScratchButtonHandTutorial), c.scratch);
    EXPECT_EQ(Shown(ui().CostumeFillerTutorial), !c.scratch);
    EXPECT_EQ(HasEvent("GamePlay:FreeCostumeScreen:Show"), !c.scratch);
    EXPECT_EQ(DogLine() == "Scratch Miss Krumb by using scratch button!", c.scratch);
    // It is due because EnterLevel(2) stores the slap tutorial as not shown.
    EXPECT_TRUE(Shown(ui().SlapTutorial)) << "level 2's slap panel stays";
}

INSTANTIATE_TEST_SUITE_P(IntroFilm, Level2AfterFilm,
                         ::testing::Values(ScratchCase{"SecondCostumeOwned", "0,1", false, true},
                                           ScratchCase{"CostumePanelUsed", "0", true, true},
                                           ScratchCase{"NeitherOwnedNorUsed", "0,2", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroFilm, Level3TeachesTheThrowAndFreezesTheTeacherATenthOfASecondAfterTheFilm) {
    EnterLevel(3);
    platform::SceneObject* teacher = GameManager::instance->teacher.Get();
    ASSERT_NE(teacher, nullptr);
    auto* agent = teacher->GetComponent<platform::NavAgent>();
    ASSERT_NE(agent, nullptr);
    LevelData* level = LevelManager::Instance->currentLevel.Get();
    ASSERT_TRUE(level && level->teacherSpawnPoint && level->collidersForTutorial);
    RunSeconds(1.0);
    EXPECT_FALSE(HasEvent("Tutorial2:Start")) << "not before the film is over";
    // Shows that she is walking beforehand, so the zero speed checked later must come from the
    // freeze.
    EXPECT_GT(agent->speed, 0.0f);

    Tap(kSkip);
    EXPECT_TRUE(HasEvent("Tutorial2:Start"));
    EXPECT_TRUE(PrefManager::isTeacherThrowTutorialShowing());
    EXPECT_EQ(DogLine(), "Now I will teach you how to throw things on Miss Krumb. Go And Pick Any Thing!");
    EXPECT_TRUE(Shown(ui().JoystickHandTutorial));
    EXPECT_FALSE(Shown(ui().lookRegion));
    EXPECT_TRUE(Shown(level->collidersForTutorial));
    EXPECT_GT(agent->speed, 0.0f) << "she walks on for a tenth of a second";

    // Just past the tenth of a second. Her position is checked as well as her speed, because she
    // has to be put at the spawn point and not merely stopped where she was.
    RunSeconds(0.12);
    EXPECT_EQ(agent->speed, 0.0f);
    const glm::vec3 spot = level->teacherSpawnPoint->transform().position();
    EXPECT_LT(glm::length(teacher->transform().position() - spot), 0.05f) << "she stands at her spawn point";
}

TEST_F(IntroFilm, Level1KeepsItsTaskTutorialPanelOverTheFilmsEnd) {
    // EnterLevel stores the task tutorial as shown; the lambda runs after that and clears it,
    // which makes the panel due at level 1.
    EnterLevel(1, [] {
        PrefManager::SetisTaskTutorialShown(false);
        PrefManager::SetCafeArea(false);
    });
    EXPECT_TRUE(Shown(ui().TaskTutorail));
    RunFilmOut();
    Tick();
    EXPECT_TRUE(Shown(ui().TaskTutorail));
    EXPECT_TRUE(Cat()->activeSelf());
}

}  // namespace
