// The cat in the school: hidden until play starts, walking where the camera looks, stopped by walls.
#include "PlayerFixture.h"

#include "platform/graphics/FollowCamera.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// Walks the cat through a running level and compares where it ends up with the spawn point, the
// camera's heading and a wall. The stick works relative to the camera, so the tests ask the
// FollowCamera for its flat forward and right directions before they push. In a level the cat is
// active from the start, but in the first tutorial it stays off until the image is tapped.
class CatMovement : public PlayerFixture {};

TEST_F(CatMovement, TheLevelStartsTheCatAtItsSpawnPointAndTheStickWalksItWhereTheCameraLooks) {
    PlayLevel(1);
    platform::SceneObject* cat = Cat();
    ASSERT_NE(cat, nullptr);
    ASSERT_TRUE(cat->activeInHierarchy());
    ASSERT_NE(level(), nullptr);
    const glm::vec3 spawn = level()->playerSpawnPoint->transform().position();
    EXPECT_NEAR(glm::distance(cat->transform().position(), spawn), 0.0f, 0.05f);

    auto* camera = engine->Find("Player/PlayerCamera")->GetComponent<platform::FollowCamera>();
    const glm::vec3 forward = camera->planarForward();
    const glm::vec3 start = cat->transform().position();
    Stick({0.0f, 1.0f}, 0.5);
    const glm::vec3 moved = cat->transform().position() - start;
    // 3 m/s for 0.5 s is 1.5 m, so the bound allows for 0.3 m less.
    EXPECT_GT(glm::dot(moved, forward), 1.2f) << "half a second at 3 m/s along the camera's heading";
    // Taking away the part along the heading leaves the sideways drift.
    EXPECT_LT(glm::length(moved - glm::dot(moved, forward) * forward), 0.1f);
    EXPECT_NEAR(cat->transform().position().y, 0.0f, 0.05f) << "on the floor";
}

TEST_F(CatMovement, TheHallwayWallStopsTheCat) {
    PlayLevel(1);
    PutCat({0.0f, 0.0f, 0.0f});
    // North, into the hallway's north wall at z = 2 (no door there).
    auto* camera = engine->Find("Player/PlayerCamera")->GetComponent<platform::FollowCamera>();
    const glm::vec3 f = camera->planarForward(), r = camera->planarRight();
    // World north measured along the camera's right and forward axes gives the stick position that
    // walks north whatever way the camera faces.
    const glm::vec2 north(glm::dot(glm::vec3(0, 0, 1), r), glm::dot(glm::vec3(0, 0, 1), f));
    // Two seconds at 3 m/s would carry the cat 6 m, well past the wall if nothing stopped it.
    Stick(north, 2.0);
    EXPECT_LT(Cat()->transform().position().z, 2.0f - 0.1f - 0.24f);
}

TEST_F(CatMovement, InTheFirstTutorialTheCatAppearsWithTheTapOnTheTutorialImage) {
    PlayTutorial();
    ASSERT_NE(Cat(), nullptr);
    EXPECT_FALSE(Cat()->activeSelf()) << "the player comes on with the tutorial, not before";
    ASSERT_TRUE(Shown(ui().tutorialImage));
    Tap("Player/TutorialCanvas/TutorialImage");
    EXPECT_TRUE(Cat()->activeInHierarchy());
    EXPECT_FALSE(Shown(ui().tutorialImage));
    EXPECT_TRUE(Shown(ui().JoystickHandTutorial));
    EXPECT_EQ(store().GetInt("TutorialShown", 0), 1);
}

}  // namespace
