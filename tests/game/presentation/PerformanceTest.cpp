// The quality cuts on the real content: the machine's score decides, once per start, whether the drawing
// cost and the physics rate come down; the notice and its design event come once per install; a low-memory
// notice cuts the same way on any machine. Culling switches a listed object off behind a wall and on again
// when seen; a camera's per-layer clip distances reach the renderer's table.
#include "../GameFixture.h"

#include "core/PrefManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/graphics/MeshShape.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/DeviceInfo.h"
#include "presentation/FrustumCulling.h"
#include "presentation/LightmapSwitcher.h"
#include "presentation/ManualCameraClipping.h"
#include "presentation/RenderSettingsManager.h"

#include <gmock/gmock.h>

using namespace tabby;
using namespace tabby::testing;

namespace {

// Each test here starts the game through StartOn or its own Launch, then reads the outcome from
// three places: the manager singleton, the graphics system's quality settings and the list of
// design events that were sent.
class Performance : public GameFixture {
  protected:
    // A start-up on a machine of the given build: the splash scene's manager scores it before its first
    // frame.
    void StartOn(const platform::DeviceSpecs& specs) {
        Launch();
        // The specs must be in place after the launch and before the splash scene loads, because
        // the score is taken as that scene comes up. Set any later, they would miss it and the
        // test would not run on the build it asked for.
        platform::DeviceInfo::Of(*engine)->SetSpecs(specs);
        engine->LoadScene(0);
        engine->Tick();
        engine->Tick();
    }
    // Dereferences the singleton unchecked, so a scene holding the manager must have been loaded
    // first.
    RenderSettingsManager& manager() { return *RenderSettingsManager::instance.Get(); }
    platform::QualitySettings& quality() { return platform::GraphicsSystem::Of(*engine)->quality; }
    int LowSpecEvents() {
        int n = 0;
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        // Its bool adds 0 or 1, so an event counts whatever score follows the prefix.
        for (const std::string& id : DesignEvents()) n += id.rfind("Splash:LowSpecsDevice:MachineScore:", 0) == 0;
        return n;
    }
};

// The expected score is cores times MHz times MB, divided by a million: 4 * 1800 * 6000 =
// 43,200,000 gives 43.2. A machine must score above 45 to be spared, so 8 * 1500 * 3750, exactly
// 45, is still cut, while 8 * 2000 * 3000 = 48 is not.
TEST_F(Performance, TheScoreDecidesTheCutsOnce) {
    struct Case {
        int cores;
        float mhz, mb;
        float score;
        bool optimised;
        const char* event;
    };
    // processor / memory / cores -> score -> optimised or not
    const Case cases[] = {
        {4, 1800, 6000, 43.2f, true,  "Splash:LowSpecsDevice:MachineScore:43.2"},
        {8, 2000, 3000, 48.0f, false, nullptr},
        {8, 1500, 3750, 45.0f, true,  "Splash:LowSpecsDevice:MachineScore:45"},  // not above 45
        {2, 1200, 2000, 4.8f,  true,  "Splash:LowSpecsDevice:MachineScore:4.8"},
        {16, 3000, 24000, 1152.0f, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cores) + " cores at " + std::to_string(c.mhz) + " MHz, " + std::to_string(c.mb) + " MB");
        // The notice is remembered per install, so a row that expects the popup and the event
        // needs a data directory in which they have not been given yet.
        dataDir = FreshDataDir() / std::to_string(c.cores);  // a fresh install each
        std::filesystem::create_directories(dataDir);
        // The specs take MHz, memory and then cores, while the case table lists the cores first.
        // Mind the order when adding a row.
        StartOn({"phone", c.mhz, c.mb, c.cores});
        ASSERT_NE(RenderSettingsManager::instance.Get(), nullptr);
        EXPECT_NEAR(manager().machineScore, c.score, 1e-3f);
        // Comparing a comparison with c.optimised checks both directions at once: a weak machine
        // must have the slower 0.03 s step and a strong one must not. The lines below do the same,
        // so a strong row also fails if its shadow map is no larger than the weak size.
        EXPECT_EQ(engine->clock().fixedDeltaTime() == 0.03f, c.optimised);
        EXPECT_EQ(quality().vSyncCount == 0, c.optimised);
        EXPECT_EQ(quality().masterTextureLimit, c.optimised ? 1 : 0);
        EXPECT_EQ(quality().anisotropicFiltering, !c.optimised);
        EXPECT_EQ(quality().renderScale < 1.0f, c.optimised);
        EXPECT_EQ(quality().shadowMapSize <= RenderSettingsManager::kWeakShadowMapSize, c.optimised);
        EXPECT_EQ(PrefManager::OptimizationMessageGiven(), c.optimised);
        EXPECT_EQ(manager().performancePopup->activeSelf(), c.optimised);
        EXPECT_EQ(LowSpecEvents(), c.optimised ? 1 : 0);
        // Rows without an event name are covered by the count of 0 above. The score is written
        // without trailing zeros, so 45.0 has to appear as 45.
        if (c.event) {
            EXPECT_THAT(DesignEvents(), ::testing::Contains(std::string(c.event)));
        }
    }
}

// Both starts use the same data directory, so the second finds the first one's record that the
// notice was given. The machine scores 43.2, so the cuts themselves are due each time.
TEST_F(Performance, TheNoticeComesOncePerInstall) {
    const platform::DeviceSpecs weak{"phone", 1800, 6000, 4};
    StartOn(weak);
    ASSERT_TRUE(manager().performancePopup->activeSelf());
    manager().ClosePerformancePopup();
    EXPECT_FALSE(manager().performancePopup->activeSelf());
    // The next start on the same install cuts again, without a word.
    StartOn(weak);
    EXPECT_FLOAT_EQ(engine->clock().fixedDeltaTime(), 0.03f);
    EXPECT_FALSE(manager().performancePopup->activeSelf());
    // Zero here means the second start sent nothing: the event list is expected to cover the
    // latest launch and not the first one's event.
    EXPECT_EQ(LowSpecEvents(), 0);
}

TEST_F(Performance, ALowMemoryNoticeCutsEvenOnAStrongMachine) {
    StartOn({"desktop", 3000, 24000, 16});
    // This machine scores 16 * 3000 * 24000 / 1,000,000 = 1152, far above 45, so the start leaves
    // the physics step at 0.02 s. Asserting that first ties the change below to the memory notice
    // alone.
    ASSERT_FLOAT_EQ(engine->clock().fixedDeltaTime(), 0.02f);
    // No tick runs between the notice and the checks, so the cuts have to be made inside this call
    // and not on the next frame.
    platform::DeviceInfo::Of(*engine)->RaiseLowMemory();
    EXPECT_FLOAT_EQ(engine->clock().fixedDeltaTime(), 0.03f);
    EXPECT_EQ(quality().masterTextureLimit, 1) << "half-size textures";
    EXPECT_FALSE(quality().anisotropicFiltering);
    EXPECT_EQ(quality().vSyncCount, 0);
    EXPECT_EQ(LowSpecEvents(), 1) << "the first cut of an install tells the player";
    // The manager lives on across scene loads, and so does its ear.
    engine->LoadScene(1);
    RunSeconds(0.2);
    ASSERT_NE(RenderSettingsManager::instance.Get(), nullptr);
    // The texture limit is put back by hand because the first notice already left it at 1. Only
    // then can the second notice show that the manager still listens and that the cut can be
    // repeated.
    quality().masterTextureLimit = 0;
    platform::DeviceInfo::Of(*engine)->RaiseLowMemory();
    EXPECT_EQ(quality().masterTextureLimit, 1);
}

// These parsers are static and take plain text, so no engine or fixture is needed. Of the two
// cores' speeds, 1800 and 2400.5, the higher is expected.
TEST(DeviceInfo, ReadsTheMachinesOwnFigures) {
    const char* cpuinfo = "processor\t: 0\nmodel name\t: Test CPU\ncpu MHz\t\t: 1800.000\n\nprocessor\t: 1\ncpu MHz\t\t: 2400.5\n";
    EXPECT_FLOAT_EQ(platform::DeviceInfo::ParseCpuInfoMHz(cpuinfo), 2400.5f);
    EXPECT_EQ(platform::DeviceInfo::ParseCpuModel(cpuinfo), "Test CPU");
    // The figure is in kB and is divided by 1024: 6144000 / 1024 = 6000 MB. Text without a
    // MemTotal line reads as 0 and does not fail.
    EXPECT_FLOAT_EQ(platform::DeviceInfo::ParseMemInfoMB("MemTotal:        6144000 kB\nMemFree: 1 kB\n"), 6000.0f);
    EXPECT_FLOAT_EQ(platform::DeviceInfo::ParseMemInfoMB("nothing here"), 0.0f);
    platform::DeviceSpecs s;
    // The text form is cores, MHz, MB, in that order and with exactly three fields. Too few or too
    // many fields, a negative count, a word for a number and trailing text are each refused.
    EXPECT_TRUE(platform::DeviceInfo::ParseSpecs("4,1800,6000", s));
    EXPECT_EQ(s.processorCount, 4);
    for (const char* bad : {"", "4,1800", "4,1800,6000,1", "-4,1800,6000", "4,x,6000", "4,1800,6000;rm"})
        EXPECT_FALSE(platform::DeviceInfo::ParseSpecs(bad, s)) << bad;
    // The machine running the test is not known, so its figures can only be checked for being
    // above zero.
    const platform::DeviceSpecs real = platform::DeviceInfo::ReadMachine();
    EXPECT_GT(real.processorCount, 0);
    EXPECT_GT(real.systemMemoryMB, 0.0f);
    EXPECT_GT(real.processorFrequencyMHz, 0.0f);
}

// A tiny room: a camera at the origin looking north, a crate 6 m ahead, and a wall that can stand between.
class Culling : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        engine->LoadScene(1);
        RunSeconds(0.2);
        camObject = engine->CreateObject("Test camera");
        camObject->transform().SetPosition({100.0f, 1.0f, 100.0f});
        auto* cam = camObject->AddComponent<platform::Camera>();
        cam->depth = 50.0f;
        crate = engine->CreateObject("Crate");
        crate->transform().SetPosition({100.0f, 1.0f, 106.0f});
        // The crate needs something to draw, because the culler leaves alone an object that draws
        // nothing.
        crate->AddComponent<platform::MeshShape>();
        wall = engine->CreateObject("Wall");
        wall->layer = engine->registry().LayerIndex("Wall");
        wall->transform().SetPosition({100.0f, 1.0f, 103.0f});
        // Centred at x 100 and y 1, the box spans x 98 to 102 and y -0.5 to 2.5, so it cuts the
        // straight line from the camera to the crate at z 103.
        wall->AddComponent<platform::BoxCollider>()->size = {4.0f, 3.0f, 0.2f};
        culler = engine->CreateObject("Culler")->AddComponent<FrustumCulling>();
        culler->mainCamera = cam;
        // A layer mask holds one bit per layer index. With Wall at index 13, where the clip
        // distance test finds it, the mask is 1 << 13 = 8192.
        culler->wallLayer = platform::LayerMask{1u << static_cast<unsigned>(wall->layer)};
        culler->objectsToCull.push_back(crate);
    }
    platform::SceneObject* camObject = nullptr;
    platform::SceneObject* crate = nullptr;
    platform::SceneObject* wall = nullptr;
    FrustumCulling* culler = nullptr;
};

TEST_F(Culling, AnObjectBehindAWallGoesOffAndComesBackWhenSeen) {
    engine->Tick();
    engine->Tick();
    EXPECT_FALSE(crate->activeSelf()) << "in view, but behind the wall";
    wall->SetActive(false);
    engine->Tick();
    engine->Tick();
    EXPECT_TRUE(crate->activeSelf()) << "the wall is gone: seen";
    // The wall is still off, so nothing blocks the view. Facing -z with the crate 6 m away on the
    // +z side, the crate can only go off for being outside the view.
    camObject->transform().SetRotation(platform::QuatFromEuler({0.0f, 180.0f, 0.0f}));
    engine->Tick();
    EXPECT_FALSE(crate->activeSelf()) << "behind the camera";
    camObject->transform().SetRotation(platform::QuatFromEuler({0.0f, 0.0f, 0.0f}));
    engine->Tick();
    EXPECT_TRUE(crate->activeSelf());
}

// The marker stands 10 m behind the camera, where the crate would be switched off within one tick.
// It has no mesh shape, and that alone keeps it on.
TEST_F(Culling, AnObjectThatDrawsNothingIsLeftAlone) {
    platform::SceneObject* marker = engine->CreateObject("Marker");
    marker->transform().SetPosition({100.0f, 1.0f, 90.0f});  // behind the camera
    culler->objectsToCull.push_back(marker);
    engine->Tick();
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(Culling, ASolidObjectIsNeverCulled) {
    // The scene is otherwise the one in which the crate goes off after two ticks, so the collider
    // is what makes the difference.
    crate->AddComponent<platform::BoxCollider>();
    engine->Tick();
    engine->Tick();
    EXPECT_TRUE(crate->activeSelf()) << "behind the wall, but the cat could bump into it";
}

TEST_F(Culling, TheSchoolsRoomsGoDarkBehindTheirWalls) {
    // The real culler of the gameplay scene, from the play area's corridor looking into the school.
    platform::SceneObject* room = nullptr;  // perhaps culled already, so searched among the inactive too
    // The visit goes on while the callback returns true, so it ends at the first match. The
    // parent's name is compared too, which passes over a Decor in any other room, and testing
    // parent() first guards objects at the root.
    engine->VisitObjects(true, [&](platform::SceneObject& o) {
        if (o.name == "Decor" && o.parent() && o.parent()->name == "Classroom 1") room = &o;
        return room == nullptr;
    });
    ASSERT_NE(room, nullptr);
    FrustumCulling* real = nullptr;
    // The fixture added a culler of its own, which has to be skipped to reach the one that came
    // with the scene.
    for (auto* c : engine->FindObjectsOfType<FrustumCulling>(true))
        if (c != culler) real = c;
    ASSERT_NE(real, nullptr);
    real->mainCamera = camObject->GetComponent<platform::Camera>();
    // Both views face the same way and differ only in z, -0.5 against 3.0, so the wall between the
    // two positions decides the result.
    camObject->transform().SetPositionAndRotation({-13.0f, 1.5f, -0.5f}, platform::QuatFromEuler({0.0f, 0.0f, 0.0f}));
    engine->Tick();
    EXPECT_FALSE(room->activeSelf()) << "the hallway's north wall hides the classroom";
    camObject->transform().SetPositionAndRotation({-13.0f, 1.5f, 3.0f}, platform::QuatFromEuler({0.0f, 0.0f, 0.0f}));
    engine->Tick();
    EXPECT_TRUE(room->activeSelf()) << "inside the classroom";
}

TEST_F(Culling, PerLayerClipDistancesReachTheCameraAndItsFarPlane) {
    auto* cam = camObject->GetComponent<platform::Camera>();
    cam->farClip = 200.0f;
    auto* clip = camObject->AddComponent<ManualCameraClipping>();
    // Index 13 is written out here and below, so the test first makes sure that this slot is the
    // Wall layer.
    ASSERT_EQ(clip->layerClipDistances[13].layerName, "Wall");
    const int item = engine->registry().LayerIndex("Item");
    clip->defaultClipDistance = 60.0f;
    // Only Item gets a distance of its own. The far plane then follows the largest value in the
    // table, max(25, 60) = 60, down from the 200 set above.
    clip->layerClipDistances[static_cast<size_t>(item)].clipDistance = 25.0f;
    engine->Tick();
    engine->Tick();
    EXPECT_FLOAT_EQ(cam->layerCullDistances[static_cast<size_t>(item)], 25.0f);
    EXPECT_FLOAT_EQ(cam->layerCullDistances[13], 60.0f) << "unset layers take the default";
    EXPECT_FLOAT_EQ(cam->farClip, 60.0f) << "the far plane is the farthest layer";
    // The reset drops Item's own 25 but keeps the default distance, so Item falls back to 60 like
    // the other unset layers.
    clip->ResetDefaults();
    engine->Tick();
    EXPECT_FLOAT_EQ(cam->layerCullDistances[static_cast<size_t>(item)], 60.0f);
}

}  // namespace

namespace {

TEST_F(Performance, DayAndNightLightMapsSwitchAShapeSetAndPutItBack) {
    Launch();
    engine->LoadScene(1);
    RunSeconds(0.1);
    auto* graphics = platform::GraphicsSystem::Of(*engine);
    graphics->lightmaps = {platform::LightmapData{{0.9f, 0.9f, 0.9f, 1.0f}}};
    platform::SceneObject* desk = engine->CreateObject("Desk");
    auto* top = desk->AddComponent<platform::MeshShape>();
    auto* leg = desk->AddComponent<platform::MeshShape>();
    // The two shapes start differently, top on the scene's map 0 and leg on none (-1). The reset
    // must therefore restore each shape's own index and not one shared value.
    top->lightmapIndex = 0;
    leg->lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0.0f};
    auto* switcher = engine->CreateObject("Lighting")->AddComponent<tabby::LightmapSwitcher>();
    switcher->targetMeshRenderers = {top, leg};
    engine->Tick();
    engine->Tick();
    ASSERT_EQ(graphics->lightmaps.size(), 3u) << "the day's and the night's maps follow the scene's own";
    EXPECT_EQ(switcher->dayLightmapIndex, 1);
    EXPECT_EQ(switcher->nightLightmapIndex, 2);
    EXPECT_EQ(graphics->lightmaps[2].lightmapColor, switcher->nightLightmapColorTexture);

    switcher->ApplyLightmap(switcher->nightLightmapIndex);
    EXPECT_EQ(top->lightmapIndex, 2);
    EXPECT_EQ(leg->lightmapIndex, 2);
    EXPECT_EQ(leg->lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0.25f, 0.0f)) << "each keeps its place on the map";
    switcher->SetDayLightmap();
    EXPECT_EQ(top->lightmapIndex, 2) << "the named day switch changes nothing";

    // The reset also removes the two added maps, taking the list from 3 entries back to 1. The
    // indices have to go back with it, since a shape left at 2 would point past the end of the
    // list.
    switcher->ResetToOriginalLightmap();
    EXPECT_EQ(top->lightmapIndex, 0);
    EXPECT_EQ(leg->lightmapIndex, -1);
    EXPECT_EQ(graphics->lightmaps.size(), 1u);
    EXPECT_EQ(top->lightProbeUsage, platform::MeshShape::LightProbes::BlendProbes);
}

}  // namespace
