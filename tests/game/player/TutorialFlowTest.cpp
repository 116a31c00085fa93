// The first tutorial from the tap on the tutorial image to the burger on Miss Krumb: every step's design
// events in order, the stops and hands on the way, and the flag it stores.
#include "PlayerFixture.h"

#include "platform/character/CharacterController.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/FollowCamera.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/physics/Collider.h"
#include "player/ConeDetection.h"
#include "ui/tutorial/TutorialHandlerScenario.h"

#include <algorithm>

using namespace tabby;
using namespace tabby::testing;

namespace {

class TutorialFlow : public PlayerFixture {
  public:
    // The camera the screen shows: the player's, until the tutorial's own takes over.
    platform::Camera& ShownCamera() { return *platform::GraphicsSystem::Of(*engine)->ActiveCamera(); }
    // The stick that walks the cat towards a world direction, relative to the camera shown.
    glm::vec2 StickTowards(const glm::vec3& direction) {
        glm::vec3 d = glm::normalize(glm::vec3(direction.x, 0.0f, direction.z));
        glm::vec3 f = ShownCamera().transform().forward();
        f = glm::normalize(glm::vec3(f.x, 0.0f, f.z));
        const glm::vec3 right(f.z, 0.0f, -f.x);
        return {glm::dot(d, right), glm::dot(d, f)};
    }
    // Where the camera shown puts a world point, as fractions of the picture (0..1 across and down).
    glm::vec2 OnScreen(const glm::vec3& world) {
        const glm::vec3 p = ShownCamera().WorldToScreenPoint(world);
        const glm::vec2 size = ShownCamera().pixelSize();
        EXPECT_GT(p.z, 0.0f) << "in front of the camera";
        return {p.x / size.x, p.y / size.y};
    }
    void Look(float yawDegrees) {
        platform::InputCommand c;
        c.look = {yawDegrees, 0.0f};
        Tick(c);
    }
    std::vector<std::string> TutorialEvents() {
        std::vector<std::string> out;
        for (auto& id : DesignEvents())
            if (id.rfind("Tutorial1", 0) == 0) out.push_back(id);
        return out;
    }
    // Into the classroom and up the aisle until the tutorial path's volume stops the cat (or 2 s pass).
    void WalkUpTheAisleToTheStop() {
        PutCat({-11.0f, 0.0f, 6.5f});
        auto* controller = Cat()->GetComponent<platform::CharacterController>();
        for (int i = 0; i < 120 && !controller->inputLocked(); ++i) {
            platform::InputCommand c;
            c.joystick = StickTowards({0, 0, 1});
            Tick(c);
        }
    }
};

TEST_F(TutorialFlow, ARelaunchAfterAMissedThrowPlaysTheTutorialFromItsSwipeStep) {
    // What the first throw stores, left behind by a throw that missed and a closed game.
    Launch();
    PrefManager::SetisObjectiveTutorialShown(true);
    PrefManager::SetisUITutorialShown(true);
    PrefManager::SetisSwipeTutorialShown(true);
    engine->LoadScene(1);
    RunSeconds(0.2);
    ASSERT_EQ(SceneName(), "GamePlay");
    SkipIntroFilm();
    EXPECT_EQ(store().GetInt("isSwipeTutorialShown", 1), 0);

    // Return (or pad A) starts it, as the tap on its picture does.
    platform::InputCommand confirm;
    confirm.pressed = confirm.held = static_cast<uint32_t>(platform::Button::Confirm);
    Tick(confirm);
    EXPECT_FALSE(Shown(ui().tutorialImage));
    Stick({0.0f, 1.0f}, 0.1);
    auto* controller = Cat()->GetComponent<platform::CharacterController>();
    WalkUpTheAisleToTheStop();
    ASSERT_TRUE(controller->inputLocked()) << "the path's volume stops the cat";
    Tick();
    Look(5.0f);
    RunSeconds(1.6);
    EXPECT_FALSE(controller->inputLocked()) << "the camera step comes, and the controls with it";
    EXPECT_TRUE(Shown(ui().PickButtonHandTutorial)) << "the burger offers itself again";
    const auto events = TutorialEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Tutorial1:Step2:End"), 1);
}

TEST_F(TutorialFlow, FromTheTapToTheBurgerOnMissKrumb) {
    PlayTutorial();
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"Tutorial1:Start"});
    Tap("Player/TutorialCanvas/TutorialImage");

    // A full push of the stick ends the joystick step.
    Stick({0.0f, 1.0f}, 0.1);
    EXPECT_FALSE(Shown(ui().JoystickHandTutorial));
    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{"Tutorial1:Start", "Tutorial1:Step1:Start"}));

    // Into the classroom and up the aisle to the stop in front of the teacher.
    auto* controller = Cat()->GetComponent<platform::CharacterController>();
    WalkUpTheAisleToTheStop();
    ASSERT_TRUE(controller->inputLocked()) << "the path's volume stops the cat";
    EXPECT_TRUE(Shown(ui().lookRegion));
    EXPECT_TRUE(Shown(ui().cameraSwipeTutorial));
    EXPECT_TRUE(Constant::CameraRotate);
    EXPECT_FALSE(Named("TutorialPath")->activeSelf()) << "the path's volume goes once reached";

    // Looking around by more than 2 degrees in a frame; the burger offers itself 1.5 s later.
    Tick();
    Look(5.0f);
    RunSeconds(1.6);
    EXPECT_FALSE(controller->inputLocked());
    EXPECT_TRUE(ui().pickBtn->activeSelf()) << "offered, though the gameplay controls are away";
    EXPECT_TRUE(Shown(ui().PickButtonHandTutorial));

    // The tutorial's camera takes over, following the cat.
    EXPECT_EQ(&ShownCamera().gameObject(), LevelManager::Instance->currentLevel->tutorialCamera.Get());

    Tap("Player/TutorialCanvas/PickButtonHandTutorial");
    ASSERT_NE(Thrower()->handObject.Get(), nullptr);
    EXPECT_TRUE(Thrower()->handObject->activeSelf()) << "the burger is in the paw";
    EXPECT_TRUE(Shown(ui().throwButtonHandTutorial));

    // Face the teacher and throw.
    const glm::vec3 toTeacher = Teacher()->transform().position() - Cat()->transform().position();
    for (int i = 0; i < 10; ++i) {
        platform::InputCommand c;
        c.joystick = StickTowards(toTeacher) * 0.2f;
        Tick(c);
    }
    RunSeconds(0.6);  // one scan of the target cone
    auto* cone = Cat()->GetComponentInChildren<ConeDetection>();
    ASSERT_TRUE(std::any_of(cone->detected.begin(), cone->detected.end(), [](auto& h) {
        return h && h->CompareTag("MissKrumb");
    })) << "from the path's stop the teacher is in the cat's target cone";
    Tap("Player/TutorialCanvas/ThrowButtonHandTutorial");
    EXPECT_EQ(store().GetInt("isSwipeTutorialShown", 0), 1);
    RunSeconds(5.0);
    EXPECT_EQ(TutorialEvents(),
              (std::vector<std::string>{
                  "Tutorial1:Start", "Tutorial1:Step1:Start", "Tutorial1:Step1:End", "Tutorial1:Step2:Start",
                  "Tutorial1:Step2:End", "Tutorial1:Step3:Start", "Tutorial1:Step3:End",
                  "Tutorial1:Step4:Start", "Tutorial1:Step4:End", "Tutorial1:End", "Tutorial1:End"}));
    EXPECT_EQ(SceneName(), "LevelEnd") << "the burger on the teacher completes the tutorial level";
}

TEST_F(TutorialFlow, ASlowDragFinishesTheSwipeStepAsAFlickDoesAndATwitchDoesNot) {
    struct Case {
        float degreesPerFrame;
        int frames;
        bool finishes;
    };
    // clang-format off
    const Case cases[] = {
        {5.0f,  1,   true},   // a flick
        {0.3f,  60,  true},   // a mouse dragged slowly: 18 degrees over a second
        {0.1f,  50,  false},  // a twitch: 5 degrees in all
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degreesPerFrame << " degrees a frame for " << c.frames);
        // Each case a fresh install.
        Constant::ResetForNewProcess();
        dataDir = FreshDataDir() / std::to_string(c.frames);
        std::filesystem::create_directories(dataDir);
        PlayTutorial();
        Tap("Player/TutorialCanvas/TutorialImage");
        Stick({0.0f, 1.0f}, 0.1);
        auto* controller = Cat()->GetComponent<platform::CharacterController>();
        WalkUpTheAisleToTheStop();
        ASSERT_TRUE(controller->inputLocked());
        Tick();
        for (int i = 0; i < c.frames; ++i) Look(c.degreesPerFrame);
        RunSeconds(1.6);
        EXPECT_EQ(!controller->inputLocked(), c.finishes);
        const auto events = TutorialEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "Tutorial1:Step2:End"), c.finishes ? 1 : 0);
    }
}

TEST_F(TutorialFlow, TheTutorialsCameraKeepsTheCatAndHerInThePictureAndTheStickWalksAsThePictureShows) {
    PlayTutorial();
    Tap("Player/TutorialCanvas/TutorialImage");
    Stick({0.0f, 1.0f}, 0.1);
    WalkUpTheAisleToTheStop();
    Tick();
    // A player told to swipe swipes well round: half a turn.
    for (int i = 0; i < 6; ++i) Look(30.0f);
    RunSeconds(1.6);
    ASSERT_EQ(&ShownCamera().gameObject(), LevelManager::Instance->currentLevel->tutorialCamera.Get());

    struct Case {
        const char* name;
        glm::vec2 stick;
        glm::vec3 (*wanted)(const platform::Transform&);  // the picture's direction it should walk
    };
    const Case cases[] = {
        {"right", {1.0f, 0.0f}, [](const platform::Transform& c) { return c.right(); }},
        {"left", {-1.0f, 0.0f}, [](const platform::Transform& c) { return -c.right(); }},
        {"forward", {0.0f, 1.0f}, [](const platform::Transform& c) { return c.forward(); }},
        {"back", {0.0f, -1.0f}, [](const platform::Transform& c) { return -c.forward(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 before = Cat()->transform().position();
        platform::InputCommand push;
        push.joystick = c.stick;
        for (int i = 0; i < 12; ++i) {
            Tick(push);
            const glm::vec2 cat = OnScreen(Cat()->transform().position());
            EXPECT_TRUE(cat.x > 0.1f && cat.x < 0.9f && cat.y > 0.1f && cat.y < 0.9f)
                << cat.x << ", " << cat.y;
            const glm::vec2 her = OnScreen(Teacher()->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
            EXPECT_TRUE(her.x > 0.0f && her.x < 1.0f && her.y > 0.0f && her.y < 1.0f)
                << her.x << ", " << her.y;
        }
        glm::vec3 moved = Cat()->transform().position() - before;
        moved.y = 0.0f;
        glm::vec3 wanted = c.wanted(ShownCamera().transform());
        wanted = glm::normalize(glm::vec3(wanted.x, 0.0f, wanted.z));
        ASSERT_GT(glm::length(moved), 0.2f);
        EXPECT_GT(glm::dot(glm::normalize(moved), wanted), 0.9f)
            << "the stick walks the cat the picture's way";
        // Back where it was, so each push starts from the stop.
        PutCat(before, 0.0f);
        Tick();
    }
}

TEST_F(TutorialFlow, AThrowFromTheStopOnceTurnedToHerFliesPastTheDesksAndHitsHer) {
    PlayTutorial();
    Tap("Player/TutorialCanvas/TutorialImage");
    // As a keyboard player goes: D, then W up the aisle to the stop; a slow drag; E; a tap of W to face
    // her (the tutorial's camera looks at her); Space.
    auto hold = [&](glm::vec2 stick, double seconds, uint32_t press = 0) {
        const int ticks = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < ticks; ++i) {
            platform::InputCommand c;
            c.joystick = stick;
            if (i == 0) c.pressed = c.held = press;
            Tick(c);
        }
    };
    hold({1.0f, 0.0f}, 0.65);
    hold({0.0f, 1.0f}, 3.75);
    ASSERT_TRUE(Cat()->GetComponent<platform::CharacterController>()->inputLocked());
    for (int i = 0; i < 40; ++i) Look(0.4f);
    hold({0.0f, 0.0f}, 2.0);
    hold({0.0f, 0.0f}, 0.3, static_cast<uint32_t>(platform::Button::Pick));
    ASSERT_TRUE(PawFull());
    hold({0.0f, 1.0f}, 0.15);
    hold({0.0f, 0.0f}, 0.5);
    hold({0.0f, 0.0f}, 0.05, static_cast<uint32_t>(platform::Button::Throw));
    EXPECT_TRUE(RunUntil([&] { return Teacher()->isHitByObjectByPlayer; }, 1.5))
        << "aimed at her body, not her feet";
}

}  // namespace
