// What the window shows of hiding and of the footstep guide, on the real level 1 in a real window (Xvfb in
// CI): the washroom cupboard's own view once the cat hides, and the paw prints on the floor once the guide
// is earned. Each picture is kept in the test folder to be looked at.
#include "game/player/PlayerFixture.h"

#include "game/FakeAdverts.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/render/Window.h"
#include "player/FootstepsManager.h"
#include "player/NavmeshDrawFootsteps.h"
#include "teacher/HideSystem.h"
#include "teacher/HidingSpot.h"
#include "platform/ui/UiButton.h"

#include <stb/stb_image.h>

#include <cstdlib>

using namespace tabby;
using namespace tabby::testing;

namespace {

bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

class Views : public PlayerFixture {
  protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        PlayerFixture::SetUp();
        PlayLevel(1);
        RunSeconds(1.0);
        platform::WindowOptions options;
        options.vsync = false;
        options.resizable = false;
        ASSERT_TRUE(window.Open(options)) << window.error();
    }
    std::filesystem::path Shot(const std::string& name) {
        for (int i = 0; i < 4; ++i) {
            engine->Tick();
            window.Draw(*engine);
        }
        auto file = std::filesystem::path(TABBY_TEST_TMP) / name;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(window.Screenshot(file));
        return file;
    }
    // Pixels within `tolerance` of `colour` (0..255 each).
    static int Count(const std::filesystem::path& png, glm::ivec3 colour, int tolerance) {
        int w = 0, h = 0, n = 0;
        unsigned char* data = stbi_load(png.c_str(), &w, &h, &n, 3);
        if (!data) return -1;
        int count = 0;
        for (int i = 0; i < w * h; ++i) {
            glm::ivec3 p(data[i * 3], data[i * 3 + 1], data[i * 3 + 2]);
            if (glm::all(glm::lessThanEqual(glm::abs(p - colour), glm::ivec3(tolerance)))) ++count;
        }
        stbi_image_free(data);
        return count;
    }
    platform::Window window;
};

TEST_F(Views, TheCupboardFilmsTheWashroomWhileTheCatHides) {
    HidingSpot* spot = Named("HidingSpot")->GetComponent<HidingSpot>();
    HideSystem* hide = Cat()->GetComponent<HideSystem>();
    PutCat(spot->transform().position() + spot->transform().forward() * 0.6f + glm::vec3(0, 0.05f, 0));
    RunSeconds(0.2);
    Shot("views/before-hiding.png");
    ASSERT_TRUE(hide->hideButton->GetComponent<platform::UiButton>()->Press());
    platform::InputCommand turn;
    turn.look.x = -10.0f;  // a look to the left, out of the stall
    Tick(turn);
    auto png = Shot("views/spot-camera.png");
    EXPECT_EQ(platform::Camera::Main(*engine), spot->HidingCamera());
    EXPECT_FALSE(Cat()->activeSelf());
    // The cupboard's door frame is right in front of the camera's eye: none of its own wood fills the view.
    EXPECT_LT(Count(png, {0x8a, 0x6a, 0x4a}, 6), 1280 * 720 / 4);
}

TEST_F(Views, ThePawPrintsLieOnTheFloorFromTheCatToTheTarget) {
    auto* ads = engine->CreateObject("Ready adverts")->AddComponent<FakeAdverts>();
    Adverts::instance = ads;
    auto* manager = engine->FindObjectOfType<FootstepsManager>(true);
    ASSERT_NE(manager, nullptr);
    // Down the hallway from the west end, the dustbin ahead on the right.
    PutCat({-12.0f, 0.05f, 0.0f}, 90.0f);
    RunSeconds(0.5);
    manager->GenerateFootSteps();
    Adverts::instance = {};
    auto* line = manager->footStepsGenerator->Line();
    ASSERT_GE(line->positionCount(), 2);
    auto png = Shot("views/footprints.png");
    const glm::vec4 c = line->colour;
    // Prints are drawn half see-through over the floor: count the darker brown they make on it.
    EXPECT_GT(Count(png, glm::ivec3(glm::vec3(c) * 255.0f), 40), 200) << "prints on screen";
}

}  // namespace
