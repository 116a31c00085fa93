// The off-screen marker on a tiny school built in code: a camera at the origin looking north (+z) on a
// 1280 x 720 screen, and marked objects around it, painted into a recording drawer.
#include "../GameFixture.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/graphics/MeshShape.h"
#include "platform/ui/RecordingDrawer.h"
#include "platform/ui/UiSystem.h"
#include "ui/OffscreenMarker.h"
#include "ui/OffscreenMarkersCameraScript.h"

#include <cmath>
#include <optional>

using namespace tabby;
using namespace tabby::testing;
using Kind = platform::RecordingDrawer::Kind;

namespace {

// Places marked objects around a camera, paints the canvas into a recorder and checks the
// position, size, colour and rotation of the images that come out. Marked builds an object with
// its marker and starts it, and that start puts one shared OffscreenMarkersCameraScript on the
// main camera, which tracks the markers. Painted then returns the recorded images in drawing
// order, a marker's icon before its arrow. The camera must be made before Marked is called,
// because a marker looks for it only when it starts.
constexpr float kW = 1280.0f, kH = 720.0f;
// 720 / 25 gives 28.8 pixels. The expected sizes and edge distances below are multiples of this
// side or fractions of the screen.
constexpr float kS = kH / 25.0f;  // the icon's side

class Markers : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        // The expected pixels hold only for this size. It is set after Launch, and a test that
        // launches again has to set it again.
        platform::GraphicsSystem::Of(*engine)->screenSize = {1280, 720};
    }
    // Yaw turns the camera about the vertical axis: 0 looks along +z, 90 along +x.
    platform::Camera* MakeCamera(const std::string& name = "Main Camera", float yawDegrees = 0.0f) {
        auto* o = engine->CreateObject(name);
        o->transform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
        return o->AddComponent<platform::Camera>();
    }
    // A marked object at `at` whose one-metre box model sits `model` metres from it (no model when empty),
    // started as the game would start it.
    OffscreenMarker* Marked(glm::vec3 at, std::optional<glm::vec3> model = glm::vec3(0.0f),
                            const std::string& name = "Miss Krumb") {
        // Awakening is deferred on the object and its model, so that the marker and the mesh are
        // both in place before anything starts.
        auto* o = engine->CreateObject(name, nullptr, /*deferAwake=*/true);
        o->transform().SetPosition(at);
        auto* marker = o->AddComponent<OffscreenMarker>();
        if (model) {
            auto* m = engine->CreateObject("Model", o, /*deferAwake=*/true);
            m->transform().SetLocalPosition(*model);
            m->AddComponent<platform::MeshShape>();
        }
        engine->Awaken(*o);
        // Runs the marker's start, in which it finds the camera and gets itself tracked. Without a
        // camera by now it stays untracked for good.
        engine->Tick();
        return marker;
    }
    // Uses a new recorder for each call, so the result is one paint and never adds up over
    // several. Other kinds of drawing operation are dropped, and the order is kept because the
    // tests tell icon from arrow by index.
    std::vector<platform::RecordingDrawer::Op> Painted() {
        platform::RecordingDrawer d;
        platform::ui::DrawCanvas(*engine, d);
        std::vector<platform::RecordingDrawer::Op> images;
        for (auto& op : d.ops)
            if (op.kind == Kind::Image) images.push_back(op);
        return images;
    }
    bool LogHas(const std::string& text) {
        for (auto& line : engine->log().lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// Compares in canvas pixels, with a hundredth of a pixel allowed for rounding in the projection.
void ExpectCentre(const platform::CanvasRect& r, glm::vec2 centre, glm::vec2 size) {
    EXPECT_NEAR(r.centre().x, centre.x, 0.01f);
    EXPECT_NEAR(r.centre().y, centre.y, 0.01f);
    EXPECT_NEAR(r.width(), size.x, 0.01f);
    EXPECT_NEAR(r.height(), size.y, 0.01f);
}

// When drawn is false the icon and rotation are not looked at. When rotation is empty exactly one
// image is expected, the icon alone.
struct PlaceCase {
    const char* what;
    float cameraYaw;  // degrees
    glm::vec3 at;
    std::optional<glm::vec3> model;  // offset of the model from the object
    bool drawn;
    glm::vec2 icon;                 // centre, pixels from the top-left
    std::optional<float> rotation;  // the arrow's, degrees clockwise from up; none: no arrow
};

// Straight right of the screen's middle the icon sits one icon side in from the right edge.
const glm::vec2 kRightEdge{kW - kS, kH * 0.5f};

// The right edge comes to (1251.2, 360). Vertically the limits differ: the icon stops at 180
// pixels from the top but at 612, which is 108 from the bottom. An object without a model is drawn
// even straight ahead, whereas one whose model is in view is not, even if its origin lies behind
// the camera. The east-facing case is the "behind and to the right" case turned by 90 degrees: 10
// behind, 30 to the right, so the same icon and arrow.
const PlaceCase kPlaceCases[] = {
    {"in front and seen", 0, {0, 0, 10}, glm::vec3(0.0f), false, {}, {}},
    {"origin behind but its model in view", 0, {0, 0, -1}, glm::vec3(0, 0, 4), false, {}, {}},
    {"off to the right", 0, {50, 0, 10}, glm::vec3(0.0f), true, kRightEdge, 90.0f},
    {"off to the left", 0, {-50, 0, 10}, glm::vec3(0.0f), true, {kS, kH * 0.5f}, -90.0f},
    {"above", 0, {0, 50, 10}, glm::vec3(0.0f), true, {kW * 0.5f, 0.25f * kH}, 0.0f},
    {"far below", 0, {0, -50, 10}, glm::vec3(0.0f), true, {kW * 0.5f, 0.85f * kH}, 180.0f},
    // Mirrored in front: on screen where it would be if it stood ahead, so no arrow is needed.
    {"straight behind", 0, {0, 0, -10}, glm::vec3(0.0f), true, {kW * 0.5f, kH * 0.5f}, {}},
    // Projected without the mirror it would land on the left.
    {"behind and to the right", 0, {30, 0, -10}, glm::vec3(0.0f), true, kRightEdge, 90.0f},
    {"level with the camera on its right", 0, {50, 0, 0}, std::nullopt, true, kRightEdge, 90.0f},
    // Facing east, the camera has north on its left and south on its right.
    {"behind a camera facing east, to the south",
     90,
     {-10, 0, -30},
     glm::vec3(0.0f),
     true,
     kRightEdge,
     90.0f},
    {"no model, in front", 0, {0, 0, 10}, std::nullopt, true, {kW * 0.5f, kH * 0.5f}, {}},
};

TEST_F(Markers, IconAndArrowGoToTheScreenEdgeTowardsAnUnseenObject) {
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.what);
        // Starts afresh for each case, so that markers and cameras of the case before do not paint
        // into this one.
        Launch();
        platform::GraphicsSystem::Of(*engine)->screenSize = {1280, 720};
        MakeCamera("Main Camera", c.cameraYaw);
        OffscreenMarker* marker = Marked(c.at, c.model);
        auto images = Painted();
        if (!c.drawn) {
            EXPECT_TRUE(images.empty());
            continue;
        }
        ASSERT_EQ(images.size(), c.rotation ? 2u : 1u);
        ExpectCentre(images[0].rect, c.icon, {kS, kS});
        EXPECT_EQ(images[0].colour, marker->IconColor);
        if (!c.rotation) continue;
        const auto& arrow = images[1];
        // The remainder brings the difference into -180 to 180, so equal directions match however
        // they are written: 270 against -90 differs by 360, which becomes 0.
        EXPECT_NEAR(std::remainder(arrow.rotation - *c.rotation, 360.0f), 0.0f, 0.01f);
        // Three quarters of an icon from the icon's centre, towards the object.
        float a = glm::radians(*c.rotation);
        // Canvas y grows downwards, hence the minus: 0 degrees gives (0, -1), up, and 90 gives (1,
        // 0), right. At the right edge the arrow's centre is then 21.6 pixels further out, at x =
        // 1272.8. The expected width and height stay the same for every angle, as the rotation is
        // recorded apart from the rectangle.
        glm::vec2 towards(std::sin(a), -std::cos(a));
        ExpectCentre(arrow.rect, c.icon + 0.75f * kS * towards, {0.25f * kS, 0.5f * kS});
        EXPECT_EQ(arrow.colour, marker->Color);
    }
}

TEST_F(Markers, MarkersShareTheMainCamerasSupportComponentAndARepeatedRegistrationIsIgnored) {
    platform::Camera* camera = MakeCamera();
    OffscreenMarker* teacher = Marked({50, 0, 10});
    OffscreenMarker* other = Marked({-50, 0, 10}, glm::vec3(0.0f), "Bully");
    auto* script = camera->gameObject().GetComponent<OffscreenMarkersCameraScript>();
    ASSERT_NE(script, nullptr) << "added to the camera by the first marker";
    EXPECT_EQ(camera->gameObject().GetComponents<OffscreenMarkersCameraScript>().size(), 1u);
    EXPECT_EQ(teacher->instance.Get(), script);
    EXPECT_EQ(other->instance.Get(), script);
    ASSERT_EQ(script->_trackedObjects.size(), 2u);

    // The marker's start has already registered it, so this second call must return false, log the
    // object's name and leave the list alone.
    EXPECT_FALSE(script->Track(*teacher));
    EXPECT_TRUE(LogHas("OffscreenMarkersCameraScript: Miss Krumb is already tracked."));
    EXPECT_EQ(script->_trackedObjects.size(), 2u);
    EXPECT_EQ(Painted().size(), 4u) << "each marker drawn once";
}

TEST_F(Markers, ADestroyedMarkerLeavesTheListAtTheNextPaint) {
    platform::Camera* camera = MakeCamera();
    OffscreenMarker* teacher = Marked({50, 0, 10});
    Marked({-50, 0, 10}, glm::vec3(0.0f), "Bully");
    auto* script = camera->gameObject().GetComponent<OffscreenMarkersCameraScript>();

    engine->Destroy(&teacher->gameObject());
    // Painted before any tick, while the destruction is still pending: the paint itself has to
    // drop the marker from the list.
    auto images = Painted();
    EXPECT_EQ(script->_trackedObjects.size(), 1u) << "gone even before the end of the tick";
    ASSERT_EQ(images.size(), 2u);
    EXPECT_LT(images[0].rect.centre().x, kW * 0.5f) << "only the bully on the left is left";
    engine->Tick();
    EXPECT_EQ(Painted().size(), 2u);
}

TEST_F(Markers, NothingIsDrawnWhileHiddenOrForAnObjectOutOfPlay) {
    platform::Camera* camera = MakeCamera();
    OffscreenMarker* teacher = Marked({50, 0, 10});
    auto* script = camera->gameObject().GetComponent<OffscreenMarkersCameraScript>();

    script->IsHidden = true;
    EXPECT_TRUE(Painted().empty());
    script->IsHidden = false;
    EXPECT_EQ(Painted().size(), 2u) << "the list was kept while hidden";

    // An inactive object is skipped at painting but keeps its place in the list, so it shows again
    // without a new registration.
    teacher->gameObject().SetActive(false);
    EXPECT_TRUE(Painted().empty());
    EXPECT_EQ(script->_trackedObjects.size(), 1u) << "switched off, not forgotten";
    teacher->gameObject().SetActive(true);
    EXPECT_EQ(Painted().size(), 2u);
}

TEST_F(Markers, TheMarkersLeaveTheScreenWithTheirScriptOrTheirCamera) {
    platform::Camera* camera = MakeCamera();
    Marked({50, 0, 10});
    auto* script = camera->gameObject().GetComponent<OffscreenMarkersCameraScript>();
    // Only the script is destroyed here and the camera stays, so the overlay it had put under the
    // camera must be removed along with it.
    engine->Destroy(script);
    engine->Tick();
    EXPECT_TRUE(Painted().empty());
    EXPECT_EQ(camera->gameObject().childCount(), 0u) << "its overlay went with it";

    // A new script for a new marker; then the whole camera goes (a scene change), overlay and all.
    Marked({50, 0, 10}, glm::vec3(0.0f), "Bully");
    EXPECT_EQ(Painted().size(), 2u);
    engine->Destroy(&camera->gameObject());
    engine->Tick();
    EXPECT_TRUE(Painted().empty());
}

TEST_F(Markers, OnlyTheCameraOnScreenDrawsItsMarkers) {
    MakeCamera();
    Marked({50, 0, 10});
    // A fail camera looking straight at her takes over: arrows from the player's camera would mislead.
    platform::Camera* fail = MakeCamera("FailCamera", 90.0f);
    // The greater depth puts this camera on screen in place of the main one, whose script must
    // then paint nothing. Switching it off hands the screen back.
    fail->depth = 5.0f;
    EXPECT_TRUE(Painted().empty());
    fail->gameObject().SetActive(false);
    EXPECT_EQ(Painted().size(), 2u);
}

TEST_F(Markers, WithoutAMainCameraAMarkerWarnsAndDrawsNothing) {
    OffscreenMarker* teacher = Marked({50, 0, 10});
    EXPECT_TRUE(LogHas("OffscreenMarkersCameraScript: Couldn't find main camera."));
    EXPECT_FALSE(teacher->instance);
    // A camera that turns up later changes nothing, since the marker's one search is already over.
    MakeCamera();
    engine->Tick();
    EXPECT_TRUE(Painted().empty()) << "a marker looks for the camera only when it starts";
}

TEST_F(Markers, HtmlColoursSetTheArrowAndIconAndAnythingElseIsOpaqueWhite) {
    struct ColourCase {
        const char* text;
        glm::vec4 colour;
    };
    const glm::vec4 white(1.0f);
    // Short forms double each digit, so the 8 in "#f008" becomes hex 88, or 136 of 255. A missing
    // alpha means opaque, names ignore case, and the HTML green is 128 rather than full. A text
    // without its '#', with a wrong digit or with a wrong length falls back to white.
    const ColourCase cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128.0f / 255.0f}},
        {"#00f", {0, 0, 1, 1}},
        {"#f008", {1, 0, 0, 136.0f / 255.0f}},
        {"red", {1, 0, 0, 1}},
        {"Orange", {1, 165.0f / 255.0f, 0, 1}},
        {"green", {0, 128.0f / 255.0f, 0, 1}},
        {"", white},
        {"FF0000", white},
        {"#GG0000", white},
        {"#12345", white},
        {"#ff0000ff00", white},
        {"crimson-ish", white},
    };
    MakeCamera();
    OffscreenMarker* marker = Marked({50, 0, 10});
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Each text is tried as the arrow's colour and then as the icon's, with a fixed green in
        // the other place, so swapped or shared arguments would show.
        marker->InitOffscreenMarker(c.text, "#00ff00");
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(marker->Color[k], c.colour[k], 1e-6f);
        EXPECT_EQ(marker->IconColor, glm::vec4(0, 1, 0, 1));
        marker->InitOffscreenMarker("#00ff00", c.text);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(marker->IconColor[k], c.colour[k], 1e-6f);
    }
    // One unreadable colour turns only its own image white, and colours changed after the start
    // reach the next paint.
    marker->InitOffscreenMarker("#ffff00", "nope");
    auto images = Painted();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].colour, white) << "the icon";
    EXPECT_EQ(images[1].colour, glm::vec4(1, 1, 0, 1)) << "the arrow";
}

}  // namespace
