// Frames per second of the window at 1280 x 720: a classroom of 300 primitives (desks, kids, the teacher, the
// cat, walls, props) with shadows and a highlight, under a full gameplay canvas. Skips without a display.
#include "platform/graphics/Billboard.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DirectionalLight.h"
#include "platform/graphics/FollowCamera.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/Outline.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasDrawer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace platform;

// Running count of the shapes made so far. Shape() raises it and BuildClassroom() both resets it
// and reads it to decide how many props are still needed.
int gShapes = 0;

// Fills in both the full size and the radius and height pair, so one call serves boxes as well as
// round shapes. A desk leg of {0.05, 0.72, 0} gets radius 0.025 and height 0.72, and its z goes
// into neither. The component is returned so that a caller can change it further, as the floor
// does with its shadow.
MeshShape* Shape(Engine& engine, SceneObject* parent, PrimitiveShape shape, glm::vec3 at, glm::vec3 size,
                 glm::vec4 colour) {
    SceneObject* o = engine.CreateObject("Shape", parent);
    o->transform().SetLocalPosition(at);
    MeshShape* m = o->AddComponent<MeshShape>();
    m->shape = shape;
    m->colour = colour;
    m->size = size;
    m->radius = size.x * 0.5f;
    m->height = size.y;
    ++gShapes;
    return m;
}

// A character from primitives: capsule body, sphere head, two cone ears or a hair bun, eyes.
SceneObject* Character(Engine& engine, glm::vec3 at, float height, glm::vec4 colour, bool ears) {
    SceneObject* root = engine.CreateObject("Character");
    root->transform().SetPosition(at);
    // Proportions hang on the height, so one recipe fits the cat at 0.5 and the teacher at 1.75.
    // For the teacher r is 0.315, and her body is 1.4 high with its centre at 0.7, which stands it
    // on y = 0.
    float r = height * 0.18f;
    Shape(engine, root, PrimitiveShape::Capsule, {0, height * 0.4f, 0}, {r * 2, height * 0.8f, r * 2},
          colour);
    Shape(engine, root, PrimitiveShape::Sphere, {0, height * 0.88f, 0}, glm::vec3(r * 1.6f),
          {1.0f, 0.85f, 0.7f, 1});
    // The eyes sit at positive z and the hair bun at negative z, so a character faces +z.
    Shape(engine, root, PrimitiveShape::Sphere, {-r * 0.3f, height * 0.9f, r * 0.7f}, glm::vec3(r * 0.25f),
          {0.05f, 0.05f, 0.05f, 1});
    Shape(engine, root, PrimitiveShape::Sphere, {r * 0.3f, height * 0.9f, r * 0.7f}, glm::vec3(r * 0.25f),
          {0.05f, 0.05f, 0.05f, 1});
    if (ears) {
        Shape(engine, root, PrimitiveShape::Cone, {-r * 0.5f, height * 1.02f, 0}, {r * 0.6f, r * 0.8f, 0},
              colour);
        Shape(engine, root, PrimitiveShape::Cone, {r * 0.5f, height * 1.02f, 0}, {r * 0.6f, r * 0.8f, 0},
              colour);
    } else {
        Shape(engine, root, PrimitiveShape::Sphere, {0, height * 1.0f, -r * 0.4f}, glm::vec3(r),
              {0.4f, 0.3f, 0.2f, 1});
    }
    return root;
}

void BuildClassroom(Engine& engine) {
    // The benchmark library may call the benchmark function more than once, and each call builds a
    // new room. Without this reset a second build would start at 300 and add no props.
    gShapes = 0;
    SceneObject* room = engine.CreateObject("Classroom");
    // The floor casts onto nothing, so the school's content switches its shadow off.
    Shape(engine, room, PrimitiveShape::Box, {0, -0.05f, 0}, {30, 0.1f, 24}, {0.75f, 0.7f, 0.6f, 1})
        ->castShadows = false;
    // The step of 2 skips 0, so side is -1 and then 1: one side wall and one end wall per pass, at
    // x = -15 and z = -12, then at x = 15 and z = 12.
    for (int side = -1; side <= 1; side += 2) {
        Shape(engine, room, PrimitiveShape::Box, {side * 15.0f, 1.5f, 0}, {0.3f, 3, 24},
              {0.9f, 0.88f, 0.8f, 1});
        Shape(engine, room, PrimitiveShape::Box, {0, 1.5f, side * 12.0f}, {30, 3, 0.3f},
              {0.9f, 0.88f, 0.8f, 1});
    }
    Shape(engine, room, PrimitiveShape::Box, {0, 1.6f, 11.8f}, {6, 1.6f, 0.1f}, {0.1f, 0.3f, 0.2f, 1});
    // Desks in rows: a top, four legs and a chair of a seat and a back.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Desk columns run from x = -10 to 10 and rows from z = -6 to 6. The props loop below
            // repeats this grid, so the two have to change together.
            glm::vec3 at(-10.0f + col * 4.0f, 0, -6.0f + row * 4.0f);
            SceneObject* desk = engine.CreateObject("Desk", room);
            desk->transform().SetLocalPosition(at);
            Shape(engine, desk, PrimitiveShape::Box, {0, 0.75f, 0}, {1.2f, 0.06f, 0.7f},
                  {0.65f, 0.45f, 0.25f, 1});
            for (int leg = 0; leg < 4; ++leg) {
                // The low bit of leg picks the x side and the high bit the z side: leg 2 stands at
                // (-0.5, 0.28) and leg 3 at (0.5, 0.28).
                glm::vec3 p((leg % 2 ? 0.5f : -0.5f), 0.36f, (leg / 2 ? 0.28f : -0.28f));
                Shape(engine, desk, PrimitiveShape::Cylinder, p, {0.05f, 0.72f, 0}, {0.3f, 0.3f, 0.3f, 1});
            }
            Shape(engine, desk, PrimitiveShape::Box, {0, 0.45f, -0.7f}, {0.5f, 0.05f, 0.5f},
                  {0.2f, 0.4f, 0.7f, 1});
            Shape(engine, desk, PrimitiveShape::Box, {0, 0.75f, -0.95f}, {0.5f, 0.6f, 0.05f},
                  {0.2f, 0.4f, 0.7f, 1});
        }
    }
    const glm::vec4 shirts[] = {{0.9f, 0.3f, 0.3f, 1},
                                {0.3f, 0.6f, 0.9f, 1},
                                {0.95f, 0.8f, 0.2f, 1},
                                {0.4f, 0.8f, 0.4f, 1},
                                {0.7f, 0.4f, 0.8f, 1}};
    for (int k = 0; k < 10; ++k)
        Character(engine, {-9.0f + k * 2.0f, 0, -8.5f + (k % 3) * 1.5f}, 1.2f, shirts[k % 5], false);
    SceneObject* teacher = Character(engine, {4, 0, 6}, 1.75f, {0.5f, 0.5f, 0.55f, 1}, false);
    teacher->AddComponent<Outline>();
    SceneObject* cat = Character(engine, {0, 0, -8}, 0.5f, {0.95f, 0.6f, 0.2f, 1}, true);
    // Props up to 300 shapes: balls, books and pots scattered on the desks.
    for (int i = 0; gShapes < 300; ++i) {
        // i % 6 picks the column and (i / 6) % 4 the row, so prop 7 lies on the second desk of the
        // second row and prop 24 is back at the first desk.
        glm::vec3 at(-10.0f + (i % 6) * 4.0f, 0.85f, -6.0f + ((i / 6) % 4) * 4.0f + 0.2f);
        PrimitiveShape s = i % 3 == 0 ? PrimitiveShape::Sphere
                                      : (i % 3 == 1 ? PrimitiveShape::Box : PrimitiveShape::Cylinder);
        Shape(engine, room, s, at + glm::vec3(0.3f * (i % 2), 0, 0), glm::vec3(0.2f),
              {0.8f, 0.2f + 0.1f * (i % 5), 0.3f, 1});
    }

    LineRenderer* arc = engine.CreateObject("Arc")->AddComponent<LineRenderer>();
    // The count matches the bound of the loop that fills the points.
    arc->SetPositionCount(50);
    for (int i = 0; i < 50; ++i) {
        float t = i * 0.03f;
        // A thrown item's path: z grows evenly while the height rises and falls with t squared.
        // The last point, at t = 1.47, is about 4.7 high at z = 5.7.
        arc->SetPosition(i, {0, 0.6f + 10.0f * t - 4.905f * t * t, -9.0f + 10.0f * t});
    }
    Billboard* emoji = engine.CreateObject("Emoji", teacher)->AddComponent<Billboard>();
    emoji->text = std::string("!");  // a bare one-letter literal trips g++ 12's -Wrestrict at -O2
    emoji->offset = {0, 2.2f, 0};
    ParticleBurst* steam = engine.CreateObject("Steam", teacher)->AddComponent<ParticleBurst>();
    steam->repeatEvery = 0.2f;
    steam->gravity = -1.0f;
    steam->Play();

    engine.CreateObject("Sun")->AddComponent<DirectionalLight>();
    SceneObject* camObject = engine.CreateObject("PlayerCam");
    camObject->AddComponent<Camera>();
    FollowCamera* follow = camObject->AddComponent<FollowCamera>();
    follow->target = cat;
    follow->distance = 3.5f;
    follow->pitch = 18.0f;
    // Called after the target, distance and pitch are set, so that it works from these values and
    // not from the defaults.
    follow->Follow();
}

// A gameplay HUD: objective line, buttons, joystick, counters, a progress ring, a toast.
void PaintHud(CanvasDrawer& d, glm::vec2 size) {
    // The layout is written for a canvas 1080 units high and scaled by height alone, widths too.
    // At 720 pixels s is 2/3, so the objective panel's left edge at 560 lands at about 373.
    float s = size.y / 1080.0f;
    auto rect = [&](float x, float y, float w, float h) {
        // CanvasRect takes two corners, so the width and height are added to the origin before
        // scaling.
        return CanvasRect{{x * s, y * s}, {(x + w) * s, (y + h) * s}};
    };
    d.FillRect(rect(560, 20, 800, 90), {0, 0, 0, 0.55f}, 20 * s);
    TextDraw objective{rect(580, 30, 760, 70),
                       "Hit Miss Krumb with the burger (1/2)",
                       44 * s,
                       {1, 1, 1, 1},
                       TextAnchor::MiddleCenter,
                       true};
    d.Text(objective);
    for (int i = 0; i < 6; ++i) {
        // Two columns of three buttons, filled from the right: x is 1640 or 1470, and y is 560,
        // 730 or 900.
        CanvasRect b = rect(1640 - (i % 2) * 170, 560 + (i / 2) * 170, 150, 150);
        d.Circle(b.centre(), 75 * s, {1, 1, 1, 0.35f}, 0);
        d.Circle(b.centre(), 75 * s, {1, 1, 1, 0.9f}, 4 * s);
        ImageDraw icon{b, "", {1, 0.8f, 0.2f, 1}, FillMethod::Radial360, 0.3f + 0.1f * i, 2, true, 0};
        d.Image(icon);
        TextDraw label{b, i % 2 ? "Throw" : "Pick", 32 * s, {0, 0, 0, 1}, TextAnchor::LowerCenter, false};
        d.Text(label);
    }
    d.Circle({220 * s, 860 * s}, 160 * s, {1, 1, 1, 0.25f}, 0);
    d.Circle({250 * s, 830 * s}, 60 * s, {1, 1, 1, 0.7f}, 0);
    for (int i = 0; i < 4; ++i) {
        CanvasRect c = rect(40 + i * 130, 40, 110, 110);
        d.FillRect(c, {0.2f, 0.2f, 0.3f, 0.8f}, 16 * s);
        d.StrokeRect(c, {1, 1, 1, 1}, 3 * s, 16 * s);
        TextDraw n{c, "x3", 40 * s, {1, 1, 1, 1}, TextAnchor::MiddleCenter, false};
        d.Text(n);
    }
    ImageDraw bar{
        rect(660, 130, 600, 24), "", {0.3f, 0.9f, 0.4f, 1}, FillMethod::Horizontal, 0.65f, 0, true, 0};
    // The bar's background is drawn before the bar itself, although the bar is described first.
    d.FillRect(rect(660, 130, 600, 24), {0, 0, 0, 0.5f}, 8 * s);
    d.Image(bar);
    d.PushClip(rect(660, 940, 600, 100));
    d.FillRect(rect(660, 940, 600, 100), {0.1f, 0.1f, 0.1f, 0.8f}, 24 * s);
    TextDraw toast{rect(680, 950, 560, 80),
                   "New Area Unlocked: the cafeteria is open at last, go and see",
                   30 * s,
                   {1, 1, 0.6f, 1},
                   TextAnchor::MiddleCenter,
                   true};
    d.Text(toast);
    // The clip has to end here: the line below lies at y = 1075, outside the toast's area of 940
    // to 1040.
    d.PopClip();
    d.Line({0, 1075 * s}, {size.x, 1075 * s}, {1, 1, 1, 0.5f}, 2 * s);
}

bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display, and the null check has to come before
    // the dereference. Only the environment is looked at, so opening the window can still fail
    // later.
    return (x && *x) || (w && *w);
}

void BM_RenderFrame(benchmark::State& state) {
    if (!HaveDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        // SkipWithError only marks the run as skipped and does not leave the function, so the
        // return is needed.
        return;
    }
    Engine engine;
    InstallGraphics(engine);
    // Has to follow InstallGraphics, as the result of Of() is dereferenced unchecked.
    GraphicsSystem::Of(engine)->quality.targetFrameRate = 0;
    Window window;
    WindowOptions options;
    // With vsync on, the loop would wait for the display, and a 60 Hz screen would hold the result
    // near 60 fps.
    options.vsync = false;
    options.resizable = false;
    if (!window.Open(options)) {
        std::string why = "no window: ";
        why += window.error();
        state.SkipWithError(why.c_str());
        return;
    }
    BuildClassroom(engine);
    window.SetCanvasPainter([&](CanvasDrawer& d) { PaintHud(d, glm::vec2(window.size())); });
    // The camera circles the cat slowly, as a player looking around would.
    InputCommand look;
    look.look = {0.5f, 0.0f};
    engine.SetInput(look);
    for (int i = 0; i < 5; ++i) window.Draw(engine);  // fonts, targets and shaders settle
    for (auto _ : state) {
        engine.Tick();
        window.Draw(engine);
    }
    // kIsRate divides the frame count by the measured time: 600 frames in 3 seconds give 200.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Read after the loop, so these figures describe the last frame drawn.
    state.counters["shapes"] = window.stats().shapesInScene;
    state.counters["drawCalls"] = window.stats().drawCalls;
    // Taken outside the timed loop, so saving the picture costs the result nothing.
    if (const char* shot = std::getenv("TABBY_BENCH_SCREENSHOT")) window.Screenshot(shot);
}
// Wall time is used because a frame may spend time waiting on the graphics driver, which CPU time
// would leave out.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
