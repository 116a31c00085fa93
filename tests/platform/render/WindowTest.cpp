// The window on a real display (Xvfb in CI): a tiny lit scene and a canvas drawn, then read back as a PNG.
#include "platform/anim/Animator.h"
#include "platform/anim/InstallAnimation.h"
#include "platform/content/Library.h"
#include "platform/graphics/Billboard.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DirectionalLight.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/Outline.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasDrawer.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace platform {
namespace {

// Opens a window, draws engine scenes and a painted canvas into it, saves screenshots and checks
// their pixels. The fixture holds an engine with graphics installed and a 320 by 240 window; a
// test draws an engine, takes a Screenshot and, where colours matter, loads the file with ReadPng.
// A Draw has to come before a Screenshot, and the engine drawn last must still exist. Window tests
// are skipped when neither display variable is set, and an empty variable counts as unset. The
// sprite name test at the end needs no display.
bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Pixels as packed RGB bytes, the top row first. rgb stays empty when the file could not be
// loaded.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    glm::ivec3 At(int x, int y) const {
        // Three bytes for each pixel, row after row: in a picture 320 wide, (5, 5) starts at byte
        // (5 * 320 + 5) * 3 = 4815. The caller must keep x and y inside the image.
        size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Image ReadPng(const std::filesystem::path& file) {
    Image img;
    int channels = 0;
    // The last argument asks for three channels whatever the file holds, which At relies on;
    // channels receives the file's own count and is not used.
    unsigned char* data = stbi_load(file.c_str(), &img.width, &img.height, &channels, 3);
    if (!data) return img;
    img.rgb.assign(data, data + static_cast<size_t>(img.width) * img.height * 3);
    // The buffer belongs to stb_image, so it is released once the pixels have been copied out.
    stbi_image_free(data);
    return img;
}

// Returns the component so that the caller can go on to set what differs by shape, such as size,
// radius or height.
MeshShape* AddShape(Engine& engine, const char* name, PrimitiveShape shape, glm::vec3 position,
                    glm::vec4 colour) {
    SceneObject* o = engine.CreateObject(name);
    o->transform().SetPosition(position);
    MeshShape* m = o->AddComponent<MeshShape>();
    m->shape = shape;
    m->colour = colour;
    return m;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no display";
        InstallGraphics(engine);
        WindowOptions options;
        options.width = 320;
        options.height = 240;
        // Drawing need not wait for the display's refresh, which keeps the tests quick.
        options.vsync = false;
        // Ends the setup with the window's own message when it cannot open; the test body then
        // does not run.
        ASSERT_TRUE(window.Open(options)) << window.error();
        tmp = std::filesystem::path(TABBY_TEST_TMP) / "render";
        std::filesystem::create_directories(tmp);
    }

    // A red box east (+x) of a blue capsule on a green floor, seen from the south looking north.
    void BuildScene() {
        MeshShape* floor = AddShape(engine, "Floor", PrimitiveShape::Plane, {0, 0, 0}, {0.2f, 0.7f, 0.2f, 1});
        floor->size = {20, 1, 20};
        AddShape(engine, "Box", PrimitiveShape::Box, {1.5f, 0.5f, 0}, {0.9f, 0.1f, 0.1f, 1});
        MeshShape* kid =
            AddShape(engine, "Kid", PrimitiveShape::Capsule, {-1.5f, 0.9f, 0}, {0.1f, 0.2f, 0.9f, 1});
        kid->radius = 0.4f;
        kid->height = 1.8f;
        kid->gameObject().AddComponent<Outline>();
        AddShape(engine, "Ear", PrimitiveShape::Cone, {0, 0.3f, -1}, {1, 0.6f, 0.2f, 1});
        // The one shape with an alpha below 1, so the scene holds something translucent too.
        AddShape(engine, "Ball", PrimitiveShape::Sphere, {0, 0.3f, 1}, {1, 1, 0.3f, 0.6f});
        AddShape(engine, "Bin", PrimitiveShape::Cylinder, {0, 0.5f, -3}, {0.5f, 0.5f, 0.5f, 1});

        // The arc, the emoji and the sparks are not looked for in the picture; they are here so
        // that Draw has lines, billboards and particles to handle.
        LineRenderer* arc = engine.CreateObject("Arc")->AddComponent<LineRenderer>();
        arc->SetPositionCount(3);
        std::vector<glm::vec3> pts{{-2, 2, 0}, {0, 2.5f, 0}, {2, 2, 0}};
        arc->SetPositions(pts);
        Billboard* emoji = engine.CreateObject("Emoji")->AddComponent<Billboard>();
        emoji->text = "!";
        emoji->transform().SetPosition({-1.5f, 2.3f, 0});
        engine.CreateObject("Sparks")->AddComponent<ParticleBurst>()->transform().SetPosition(
            {1.5f, 1.2f, 0});
        engine.CreateObject("Sun")->AddComponent<DirectionalLight>();

        Camera* cam = engine.CreateObject("Cam")->AddComponent<Camera>();
        // Standing at negative z and looking towards the origin puts +x on the right of the
        // picture, which the red and blue check relies on.
        cam->transform().SetPosition({0, 2.5f, -7});
        cam->transform().LookAt({0, 0.6f, 0});
        cam->background = {0.0f, 0.0f, 1.0f, 1.0f};  // pure blue sky, easy to find
    }

    // Declared before the window and therefore destroyed after it, so the window never outlives
    // the engine it drew.
    Engine engine;
    Window window;
    std::filesystem::path tmp;
};

TEST_F(WindowTest, DrawsTheSceneAndTheCanvasIntoANonBlankScreenshot) {
    EXPECT_FALSE(window.Screenshot(tmp / "none.png")) << "nothing drawn yet";
    BuildScene();
    int painted = 0;
    window.SetCanvasPainter([&](CanvasDrawer& d) {
        // Counts the painter's calls: three draws must give three, one for each frame.
        ++painted;
        d.FillRect({{0, 0}, {20, 20}}, {1, 0, 1, 1}, 0.0f);  // magenta in the top-left corner
        d.PushClip({{100, 200}, {220, 240}});
        // The fill asks for the whole canvas, so only the clip keeps it within x from 100 to 220
        // and y from 200 to 240.
        d.FillRect({{0, 0}, {320, 240}}, {1, 1, 1, 1}, 4.0f);  // clipped to a white strip at the bottom
        TextDraw t;
        t.rect = {{100, 200}, {220, 240}};
        t.text = "Hit Miss Krumb (1/2)";
        t.fontSize = 18.0f;
        t.colour = {0, 0, 0, 1};
        t.alignment = TextAnchor::MiddleCenter;
        d.Text(t);
        d.PopClip();
        // The ring, the circle and the line are not checked by colour. They sit near the side
        // edges, clear of the pixels sampled below.
        ImageDraw ring;
        ring.rect = {{280, 10}, {310, 40}};
        ring.colour = {1, 1, 0, 1};
        ring.fill = FillMethod::Radial360;
        ring.fillAmount = 0.5f;
        d.Image(ring);
        d.Circle({300, 220}, 8, {0, 0, 0, 1}, 2);
        d.Line({0, 120}, {30, 120}, {1, 1, 1, 1}, 2);
    });
    for (int i = 0; i < 3; ++i) {
        engine.Tick();
        window.Draw(engine);
    }
    EXPECT_EQ(painted, 3);
    // BuildScene adds six mesh shapes, and more than four of them must have been drawn.
    EXPECT_GT(window.stats().shapesDrawn, 4);
    EXPECT_GT(window.stats().shadowCasters, 0);
    // The engine's graphics system must have learnt the window's size by now.
    EXPECT_EQ(GraphicsSystem::Of(engine)->screenSize, glm::ivec2(320, 240));

    std::filesystem::path file = tmp / "scene.png";
    ASSERT_TRUE(window.Screenshot(file));
    Image img = ReadPng(file);
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 240);

    std::set<int> colours;
    // Every second pixel both ways is enough: 160 * 120 = 19200 samples.
    for (int y = 0; y < img.height; y += 2)
        for (int x = 0; x < img.width; x += 2) {
            glm::ivec3 c = img.At(x, y);
            // Packs the three channels into one integer, which a set can order; red 255, green 0,
            // blue 255 becomes 0xFF00FF.
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 50u) << "a lit, shaded scene has many colours";

    // The canvas lands where it was painted: rows run top-down, clips hold.
    EXPECT_EQ(img.At(5, 5), glm::ivec3(255, 0, 255));
    EXPECT_EQ(img.At(110, 235), glm::ivec3(255, 255, 255));
    // Row 235 lies within the white strip's rows, but column 50 is left of the clip's edge at 100.
    EXPECT_NE(img.At(50, 235), glm::ivec3(255, 255, 255)) << "the white fill leaked out of its clip";

    // The sky is at the top, and the scene is not mirrored: red (east) right of blue (west).
    glm::ivec3 sky = img.At(160, 8);
    EXPECT_GT(sky.b, 150);
    EXPECT_LT(sky.r, 80);
    // Gives the mean column of the matching pixels, or -1 when there are none, so the asserts
    // below can tell a missing shape from one at the left. Rows 40 to 199 leave out the magenta
    // corner and the white strip.
    auto columnOf = [&](auto isColour) {
        long sum = 0, n = 0;
        for (int y = 40; y < 200; ++y)
            for (int x = 0; x < img.width; ++x)
                if (isColour(img.At(x, y))) {
                    sum += x;
                    ++n;
                }
        return n ? static_cast<double>(sum) / n : -1.0;
    };
    double red = columnOf([](glm::ivec3 c) { return c.r > 120 && c.g < 60 && c.b < 60; });
    double blue = columnOf([](glm::ivec3 c) { return c.b > 120 && c.r < 60 && c.g < 90; });
    ASSERT_GT(red, 0.0) << "the red box is not on screen";
    ASSERT_GT(blue, 0.0) << "the blue capsule is not on screen";
    // Column 160 is the middle of the picture; a mirrored image would put the two shapes on the
    // opposite sides.
    EXPECT_GT(red, 160.0);
    EXPECT_LT(blue, 160.0);
}

TEST_F(WindowTest, WithNoCameraTheCanvasStillShowsOverTheClearColour) {
    window.SetCanvasPainter([](CanvasDrawer& d) { d.FillRect({{0, 0}, {320, 120}}, {1, 1, 0, 1}, 0.0f); });
    // The engine holds no objects and has not ticked, yet the canvas must be painted.
    window.Draw(engine);
    std::filesystem::path file = tmp / "splash.png";
    ASSERT_TRUE(window.Screenshot(file));
    Image img = ReadPng(file);
    ASSERT_EQ(img.height, 240);
    EXPECT_EQ(img.At(160, 60), glm::ivec3(255, 255, 0));
    glm::ivec3 below = img.At(160, 200);
    // Row 200 is below the painted top half, so this is the clear colour; the three channels
    // together must stay under 120, which means dark.
    EXPECT_LT(below.r + below.g + below.b, 120);
}

TEST_F(WindowTest, AScreenshotNeverDrawsAnEngineThatIsGone) {
    {
        // Lives only to the end of this block, so the window's last drawn engine is gone when the
        // screenshot is asked for, and the call must fail.
        Engine shortLived;
        InstallGraphics(shortLived);
        window.Draw(shortLived);
    }
    EXPECT_FALSE(window.Screenshot(tmp / "gone.png"));
    // Drawing a living engine makes screenshots possible again in the same window.
    window.Draw(engine);
    EXPECT_TRUE(window.Screenshot(tmp / "back.png"));
}

TEST_F(WindowTest, AnAnimatorsPoseMovesAndTintsTheModelOnScreenOnly) {
    // An angry teacher: the pose turns her red and moves her two metres to the east.
    std::filesystem::path content = tmp / "pose-content";
    std::filesystem::create_directories(content / "animators");
    // The stream is a temporary, so the file is written and closed at the end of the statement,
    // before LoadIndex reads the folder.
    std::ofstream(content / "resources.json") << R"({"scenes": [], "resources": {}})";
    std::ofstream(content / "animators" / "Angry.json")
        << R"({"states": [{"name": "Angry", "clip": {"length": 1, "loop": true,
                 "pose": {"tint": 1, "offsetX": 2}}}]})";
    // The test needs its own engine because the content folder is given at construction, and the
    // fixture's engine has none.
    Engine posed(EngineOptions{.contentDir = content});
    posed.log().echo = false;
    InstallAnimation(posed);
    InstallGraphics(posed);
    std::vector<std::string> errors;
    // The index is loaded before the animator asks for its controller by name.
    ASSERT_TRUE(posed.content().LoadIndex(errors));

    SceneObject* teacher = posed.CreateObject("MissKrumb");
    // The animator sits on the model between the teacher and the body, so its pose has to carry
    // down to the child's mesh.
    SceneObject* model = posed.CreateObject("NormalModel", teacher);
    Animator* animator = model->AddComponent<Animator>();
    animator->SetController("Angry");
    MeshShape* body = posed.CreateObject("Body", model)->AddComponent<MeshShape>();
    body->shape = PrimitiveShape::Capsule;
    body->radius = 0.4f;
    body->height = 1.8f;
    // Half the height, so that the capsule stands with its foot at y = 0.
    body->center = {0, 0.9f, 0};
    // The body is white and the background black, so red on screen can only come from the pose's
    // tint.
    body->colour = {1, 1, 1, 1};
    Camera* cam = posed.CreateObject("Cam")->AddComponent<Camera>();
    cam->transform().SetPosition({0, 1, -6});
    cam->background = {0, 0, 0, 1};
    // Ticks the engine so that the animator is in its state before the single draw.
    for (int i = 0; i < 3; ++i) posed.Tick();
    ASSERT_EQ(animator->currentState(), "Angry");
    window.Draw(posed);
    ASSERT_TRUE(window.Screenshot(tmp / "pose.png"));

    Image img = ReadPng(tmp / "pose.png");
    long red = 0, white = 0, redColumns = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            glm::ivec3 c = img.At(x, y);
            if (c.r > 100 && c.g < 60 && c.b < 60) {
                ++red;
                // Adds up columns, so that dividing by the count gives the mean column of the red
                // pixels.
                redColumns += x;
            }
            if (c.r > 150 && c.g > 150 && c.b > 150) ++white;
        }
    ASSERT_GT(red, 200) << "the tint did not reach the body";
    // White may be less than a twentieth of the red: with 400 red pixels, fewer than 20.
    EXPECT_LT(white, red / 20);
    // An unmoved body would be centred near column 160, so a mean above 200 shows a clear shift to
    // the right, which is east.
    EXPECT_GT(static_cast<double>(redColumns) / red, 200.0) << "the offset did not move her east";
    // The game still has her where she stands.
    EXPECT_EQ(model->transform().position(), glm::vec3(0.0f));
}

TEST(SpriteNames, OnlyPlainNamesInsideTheSpritesFolderAreRead) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"Heart", true},        {"icons/Star", true},   {"Teacher face", true},   {"", false},
        {"/etc/passwd", false}, {"../settings", false}, {"icons/../../x", false}, {"icons\\evil", false},
        {"..", false},
    };
    // A subfolder and a space are accepted. An empty name, a leading slash, a ".." part and a
    // backslash are each refused, also when the ".." stands in the middle of the path.
    for (const auto& c : cases) EXPECT_EQ(SpriteCache::IsSafeName(c.name), c.safe) << c.name;
}

}  // namespace
}  // namespace platform
