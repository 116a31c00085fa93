// The scenes' small behaviours, each as a timeline: build the least object that shows it, advance the
// clock, and read what it did at each step.
#include "../GameFixture.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/Outline.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"
#include "presentation/DynamicItemPlacers.h"
#include "presentation/MotionBehaviours.h"
#include "presentation/SecondaryCam.h"
#include "presentation/TimedSwitches.h"
#include "presentation/TransitionMove.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

using namespace tabby;
using namespace tabby::testing;

namespace {

// The tests share one pattern: build objects with Make in the running gameplay scene, advance the
// clock, and compare a short text reading with the expected one. Readings are text so that one
// timeline helper can serve angles, positions, scales and counts alike.
class SceneBehaviours : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        engine->LoadScene(1);
        engine->Tick();
    }
    platform::SceneObject* Make(const char* name) {
        platform::SceneObject* o = engine->CreateObject(name);
        // The spot is far from the school, so the scene's own objects stay out of the way.
        // Expected positions build on it, such as the second camera's starting x of 200.
        o->transform().SetPosition({200.0f, 0.0f, 200.0f});
        return o;
    }
    static std::string Fmt(float v) {
        char b[32];
        // One decimal absorbs small frame-by-frame drift. Values closer to zero than 0.05 are
        // flattened first, because -0.02 would otherwise print as "-0.0" and fail against "0.0".
        std::snprintf(b, sizeof b, "%.1f", std::abs(v) < 0.05f ? 0.0f : v);
        return b;
    }
    static float Yaw(const platform::SceneObject& o) {
        glm::vec3 f = o.transform().rotation() * glm::vec3(0, 0, 1);
        float y = glm::degrees(std::atan2(f.x, f.z));
        // atan2 gives -180 to 180, and negative angles are turned into 0 to 360: -90 reads 270,
        // and a half turn that lands on -179.98 reads 180.02. Angles from -0.5 up to 0 are left
        // alone, so an object barely short of zero does not read as nearly 360.
        return y < -0.5f ? y + 360.0f : y;
    }
    struct Step {
        double seconds;  // game time advanced (real time when the game is paused)
        std::string expected;
    };
    // Runs a timeline: each step advances, then the probe's reading must be the expected one.
    void Timeline(const char* row, const std::function<std::string()>& probe, const std::vector<Step>& steps) {
        SCOPED_TRACE(row);
        // Steps add up: each one starts where the last ended, and `at` keeps the total for the
        // failure message only. A wrong reading does not stop the timeline, so the later steps are
        // still reported.
        double at = 0.0;
        for (const Step& s : steps) {
            RunSeconds(s.seconds);
            at += s.seconds;
            EXPECT_EQ(probe(), s.expected) << "at " << at << " s";
        }
    }
};

TEST_F(SceneBehaviours, MoversFollowTheirTimelines) {
    auto* turner = Make("Turner")->AddComponent<Rotate>();
    turner->rotateAngle = {0, 90, 0};
    // 90 degrees times a speed of 2 makes 180 degrees a second, so half a second turns it by 90.
    turner->speed = 2.0f;
    auto* unscaled = Make("Unscaled turner")->AddComponent<RotateUnscale>();
    unscaled->rotateAngle = {0, 90, 0};
    unscaled->speed = 2.0f;
    auto* sign = Make("Sign");
    auto* billboard = sign->AddComponent<YAxisBillboard>();
    auto* target = Make("Target");
    target->transform().SetPosition({203.0f, 0.0f, 200.0f});
    billboard->target = target;
    auto* tweened = Make("Tweened");
    auto* st = tweened->AddComponent<ScaleTween>();
    st->endScale = glm::vec3(2.0f);
    st->EaseType = platform::Ease::Linear;
    st->time = 1.0f;
    auto* pulsed = Make("Pulsed");
    auto* pulse = pulsed->AddComponent<ScaleUpDown>();
    pulse->targetScale = glm::vec3(2.0f);
    pulse->scaleDuration = 1.0f;
    pulse->delayDuration = 0.5f;

    auto both = [&] { return Fmt(Yaw(turner->gameObject())) + " " + Fmt(Yaw(unscaled->gameObject())); };
    Timeline("Rotate and RotateUnscale", both, {{0.5, "90.0 90.0"}});
    // At time scale 0 the steps advance real time only. The scaled turner stays at 90 while the
    // other gains another 90 and reads 180. The scale must go back to 1 afterwards, as the
    // timelines below run on game time.
    engine->clock().SetTimeScale(0.0f);
    Timeline("paused: only the unscaled one turns", both, {{0.5, "90.0 180.0"}});
    engine->clock().SetTimeScale(1.0f);

    Timeline("YAxisBillboard", [&] { return Fmt(Yaw(*sign)); }, {{0.1, "90.0"}});
    // The target is now 5 m up but only 0.01 m away on the ground, along +z. Turning to it would
    // swing the sign from 90 to 0, so a reading of 90 shows that it held still.
    target->transform().SetPosition({200.0f, 5.0f, 200.01f});  // overhead: too close to turn to
    Timeline("YAxisBillboard overhead", [&] { return Fmt(Yaw(*sign)); }, {{0.1, "90.0"}});

    auto scaleOf = [](platform::SceneObject* o) { return [o] { return Fmt(o->transform().localScale().x); }; };
    // The tween has been running since the timelines above. Switching the object off, resetting
    // its scale and switching it on again starts a new run from 1, so the reset has to come before
    // the switch back on.
    tweened->SetActive(false);
    tweened->transform().SetLocalScale(glm::vec3(1.0f));
    tweened->SetActive(true);
    Timeline("ScaleTween", scaleOf(tweened), {{0.5, "1.5"}, {0.5, "2.0"}, {0.5, "2.0"}});

    pulsed->transform().SetLocalScale(glm::vec3(1.0f));
    pulsed->SetActive(false);
    // The first pulsing object is already somewhere in its cycle by now, so a new one is made
    // whose cycle begins at the tick below.
    auto* pulse2 = Make("Pulsed again");
    auto* p2 = pulse2->AddComponent<ScaleUpDown>();
    p2->targetScale = glm::vec3(2.0f);
    p2->scaleDuration = 1.0f;
    p2->delayDuration = 0.5f;
    engine->Tick();  // its first frame: the pulse starts
    // One second up, half a second held, one second down: the scale is 2 at 1.0 s and at 1.5 s,
    // and back to 1 at 2.5 s. The last reading, 1.5 at 3.0 s, shows that the next rise starts at
    // once, with no wait at the bottom.
    Timeline("ScaleUpDown", scaleOf(pulse2),
             {{0.5, "1.5"}, {0.5, "2.0"}, {0.5, "2.0"}, {0.5, "1.5"}, {0.5, "1.0"}, {0.5, "1.5"}});
}

TEST_F(SceneBehaviours, SwitchesFollowTheirTimelines) {
    auto* parked = Make("Parked");
    parked->AddComponent<DestroyWithDelay>()->waitToDestroy = 1.0f;
    // The handle tests true only while the object exists, which tells an object that was switched
    // off from one that was destroyed.
    platform::Handle<platform::SceneObject> parkedHandle(parked);
    // The readings at 0.9 s and 1.1 s bracket the delay of 1 s without depending on the exact
    // frame.
    Timeline("DestroyWithDelay", [&] { return std::string(parked->activeSelf() ? "on" : "off"); },
             {{0.9, "on"}, {0.2, "off"}});
    EXPECT_TRUE(parkedHandle) << "switched off, not destroyed";

    auto* relay = Make("Relay");
    // The object is off before the component is added, so nothing is announced until both
    // listeners are attached. On, off, on then gives exactly two enables and one disable.
    relay->SetActive(false);
    auto* invoke = relay->AddComponent<EnableDisableInvoke>();
    int ons = 0, offs = 0;
    invoke->onEnable.AddListener([&] { ++ons; });
    invoke->onDisable.AddListener([&] { ++offs; });
    relay->SetActive(true);
    relay->SetActive(false);
    relay->SetActive(true);
    EXPECT_EQ(ons, 2);
    EXPECT_EQ(offs, 1);

    auto* dressed = Make("Dressed");
    auto* shape = dressed->AddComponent<platform::MeshShape>();
    shape->colour = {0.2f, 0.3f, 0.4f, 1.0f};
    auto* changer = dressed->AddComponent<MaterialColorChanger>();
    changer->meshesToChange = {shape};
    changer->newColor = {1, 0, 0, 1};
    changer->ChangeMaterialColor();
    changer->ChangeMaterialColor();  // remembered once: the reset is still the first colour
    EXPECT_EQ(shape->colour, glm::vec4(1, 0, 0, 1));
    changer->ResetMaterialColor();
    EXPECT_EQ(shape->colour, glm::vec4(0.2f, 0.3f, 0.4f, 1.0f));

    auto* film = Make("Film");
    auto* director = film->AddComponent<platform::Animator>();
    auto* speed = film->AddComponent<TimelineSpeed>();
    speed->playableDirector = director;
    speed->playbackSpeed = 0.5f;
    auto* highlight = film->AddComponent<platform::Outline>();
    // The outline starts disabled, so finding it enabled later shows that the cutscene behaviour
    // switched it on.
    highlight->SetEnabled(false);
    film->AddComponent<EnvelopCutSceneWorking>()->effect = highlight;
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(director->speed, 0.5f);
    EXPECT_TRUE(highlight->enabled());

    auto* baker = Make("Baker")->AddComponent<RuntimeNavMeshBaker>();
    auto* barrier = Make("Barrier");
    baker->objectsToDisable = {barrier};
    auto* nav = engine->system<platform::NavMeshSystem>();
    // Bakes are counted from here, since loading the scene may already have made some.
    const int bakes = nav->bakeCount();
    platform::InputCommand b;
    b.keys.push_back("B");
    engine->SetInput(b);
    engine->Tick();
    // The work is spread over three frames: objects off, bake, objects on. The bake has to fall
    // between the two switches, which is why the barrier is checked again right after it.
    EXPECT_FALSE(barrier->activeSelf()) << "off first";
    engine->Tick();
    EXPECT_EQ(nav->bakeCount(), bakes + 1) << "baked the next frame";
    EXPECT_FALSE(barrier->activeSelf());
    engine->Tick();
    EXPECT_TRUE(barrier->activeSelf()) << "back the frame after";
}

TEST_F(SceneBehaviours, LiveObjectsWakeWhenTheirSceneLoads) {
    auto* keeper = Make("Keeper");
    auto* sleeper = engine->CreateObject("Sleeper", keeper);
    sleeper->SetActive(false);
    auto* other = engine->CreateObject("Other", keeper);
    other->SetActive(false);
    auto* live = keeper->AddComponent<MakeLiveObjects>();
    // The loaded scene is GamePlay, so the first entry is passed over and the second wakes the
    // sleeper. The third also matches by name but must be ignored, and that is what keeps the
    // other object off.
    live->objectsToEnableBySpecificScenes = {{"LevelEnd", {other}}, {"GamePlay", {sleeper}}, {"GamePlay", {other}}};
    engine->Tick();
    engine->LoadScene(1);
    RunSeconds(0.1);
    EXPECT_TRUE(sleeper->activeSelf()) << "the keeper lives on across the load and wakes its sleeper";
    EXPECT_FALSE(other->activeSelf()) << "the first matching entry only";
}

TEST_F(SceneBehaviours, DealtItemsNeverPutTheFirstInTheFirstHolderAndOneItemAHolder) {
    // The deal is random, so the rules are checked on twelve seeds, each with a launch of its own.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Launch(seed);
        engine->LoadScene(1);
        engine->Tick();
        std::vector<platform::Handle<platform::SceneObject>> items;
        std::vector<platform::Handle<DynamicItemHolder>> holders;
        std::vector<SimpleDynamicPlacer*> places;
        // Four items meet four holders with two placers each. With one item a holder, every holder
        // must end up with exactly one.
        for (int i = 0; i < 4; ++i) {
            auto* item = Make(("Item " + std::to_string(i)).c_str());
            item->AddComponent<platform::BoxCollider>();
            items.emplace_back(item);
            auto* holder = Make(("Drawer " + std::to_string(i)).c_str())->AddComponent<DynamicItemHolder>();
            for (int p = 0; p < 2; ++p) {
                auto* spot = engine->CreateObject("Spot", &holder->gameObject());
                auto* placer = spot->AddComponent<SimpleDynamicPlacer>();
                auto* point = engine->CreateObject("Point", spot);
                // Each point gets its own position, x from the holder and height from the placer,
                // so comparing positions later shows exactly which placer an item was put on.
                point->transform().SetPosition({static_cast<float>(i), 1.0f + p, 0.0f});
                placer->placementPoint = point;
                holder->placers.emplace_back(placer);
                places.push_back(placer);
            }
            holders.emplace_back(holder);
        }
        auto* dealer = Make("Dealer")->AddComponent<DynamicItemPlacers>();
        dealer->objectsToPlace = items;
        dealer->itemHolders = holders;
        engine->Tick();
        engine->Tick();
        // A dealt item hangs under its placer, which hangs under its holder, so the holder is two
        // parents up.
        EXPECT_NE(items[0]->parent()->parent(), &holders[0]->gameObject());
        std::set<platform::SceneObject*> used;
        for (auto& item : items) {
            platform::SceneObject* placer = item->parent();
            ASSERT_NE(placer, nullptr);
            EXPECT_EQ(placer->name, "Spot") << "every item dealt out";
            // insert reports false in `second` when the holder is already in the set, so a second
            // item in the same holder fails here.
            EXPECT_TRUE(used.insert(placer->parent()).second) << "one item a holder";
            // The last placer is left out of the choice, so a holder of two has only its first
            // placer, index 0, to give.
            EXPECT_EQ(placer->GetComponent<SimpleDynamicPlacer>(), placer->parent()->GetComponent<DynamicItemHolder>()->placers[0].Get())
                << "a holder of two never hands to its last placer";
            EXPECT_FALSE(item->GetComponent<platform::BoxCollider>()->enabled());
            EXPECT_EQ(item->transform().position(), placer->children()[0]->transform().position());
        }
    }
}

TEST_F(SceneBehaviours, TheShakeStaysWithinItsAmountAndDiesAway) {
    auto* cam = Make("Shaken");
    auto* shake = cam->AddComponent<CameraShake>();
    shake->shakeAmount = 0.2f;
    shake->shakeDuration = 0.5f;
    shake->shakeSpeed = 2.0f;
    engine->Tick();
    const glm::vec3 rest = cam->transform().localPosition();
    shake->Shake();
    float largest = 0.0f;
    // Twenty ticks of a sixtieth make a third of a second, inside the half-second shake, so the
    // largest offset is taken while it is still under way.
    for (int i = 0; i < 20; ++i) {
        engine->Tick();
        largest = std::max(largest, glm::distance(cam->transform().localPosition(), rest));
    }
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, 0.2f + 1e-4f);
    // The component lowers its own shakeAmount as it runs, which is how the shake dies away. The
    // bound above therefore uses the starting 0.2 and not the field.
    EXPECT_LT(shake->shakeAmount, 0.2f);
    // Together with the twenty ticks this passes 0.8 s, well beyond the duration of 0.5 s.
    RunSeconds(0.5);
    EXPECT_LE(shake->shakeTimeRemaining, 0.0f);
    const glm::vec3 settled = cam->transform().localPosition();
    RunSeconds(0.2);
    EXPECT_EQ(cam->transform().localPosition(), settled) << "still once the shake is over";
}

TEST_F(SceneBehaviours, TheSecondCameraJumpsWhileItCannotSeeItsTarget) {
    auto* rig = Make("Rig");
    auto* cam = rig->AddComponent<platform::Camera>();
    // The target has the Player tag but no collider, so a ray towards it has nothing to hit and it
    // counts as unseen. With a single camera position listed, the jump can only end at x 210.
    auto* target = Make("Seen");
    target->tag = "Player";
    target->transform().SetPosition({200.0f, 0.0f, 203.0f});
    auto* place = Make("Stand-by");
    place->transform().SetPosition({210.0f, 2.0f, 200.0f});
    auto* second = rig->AddComponent<SecondaryCam>();
    second->cam = cam;
    second->RaycastPos = target;
    second->CameraPositions = {place};
    Timeline("SecondaryCam, nothing to see", [&] { return Fmt(rig->transform().position().x); },
             {{0.1, "200.0"}, {0.1, "210.0"}});
}

TEST_F(SceneBehaviours, TheElementSlidesOnceLoopsOrSwings) {
    struct Row {
        const char* name;
        TweenType type;
        EaseType ease;
        bool oneTime;
        std::vector<Step> steps;  // reading: x, then how many ends so far
        bool removed;
    };
    // At half time linear gives 50, ease in 0.5 * 0.5 = 0.25 or 25, and ease out 1 - 0.25 = 0.75
    // or 75. A ping-pong counts an end at either side, so it has two after 2 s. A loop is already
    // back at 0 when its first end is counted.
    const Row rows[] = {
        {"Once linear",      TweenType::Once,     EaseType::Linear,      true,  {{0.5, "50.0 0"}, {0.6, "100.0 1"}}, true},
        {"Once ease in",     TweenType::Once,     EaseType::EaseInQuad,  false, {{0.5, "25.0 0"}, {0.6, "100.0 1"}, {0.5, "100.0 1"}}, false},
        {"Once ease out",    TweenType::Once,     EaseType::EaseOutQuad, false, {{0.5, "75.0 0"}}, false},
        {"PingPong",         TweenType::PingPong, EaseType::Linear,      false, {{1.0, "100.0 1"}, {0.5, "50.0 1"}, {0.5, "0.0 2"}}, false},
        {"Loop",             TweenType::Loop,     EaseType::Linear,      false, {{1.0, "0.0 1"}, {0.5, "50.0 1"}}, false},
    };
    for (const Row& row : rows) {
        auto* banner = Make(row.name);
        auto* rect = banner->AddComponent<platform::UiRect>();
        auto* move = banner->AddComponent<TransitionMove>();
        move->from = {0, 0};
        move->to = {100, 0};
        move->duration = 1.0f;
        move->type = row.type;
        move->easing = row.ease;
        move->oneTime = row.oneTime;
        int ends = 0;
        // The listener holds this row's counter by reference, so the banner must not outlive the
        // row. The Destroy and the tick at the end of the loop see to that.
        move->completeAction.AddListener([&ends] { ++ends; });
        engine->Tick();  // its first frame starts the run
        Timeline(row.name, [&] { return Fmt(rect->anchoredPosition.x) + " " + std::to_string(ends); }, row.steps);
        // With oneTime set the component removes itself after its end, while the banner stays.
        // Without it the component is still there even when a Once run has finished.
        EXPECT_EQ(banner->GetComponent<TransitionMove>() == nullptr, row.removed) << row.name;
        engine->Destroy(banner);  // its listener counts into this row only
        engine->Tick();
    }
    // The scalar form takes a start and an amount to add: 10 + 20 * 0.75 = 25. The vector form
    // below takes a start and an end point: a quarter of the way from (0, 10) to (10, 0) is (2.5,
    // 7.5).
    EXPECT_FLOAT_EQ(Easing::change(EaseType::EaseOutQuad, 10, 20, 0.5f, 1.0f), 25.0f);
    EXPECT_EQ(Easing::changeVector2(EaseType::Linear, {0, 10}, {10, 0}, 0.25f, 1.0f), glm::vec2(2.5f, 7.5f));
}

TEST_F(SceneBehaviours, TheIntervalAnimationPlaysAfterItsIntervalAndAgainEveryIntervalAndAHalfMore) {
    // A pulse that lasts a tenth of a second each time "Play" is set.
    ASSERT_TRUE(engine->system<platform::AnimatorSystem>()
                    ->AddController("Pulse", nlohmann::json::parse(R"({
                        "parameters": [{"name": "Play", "type": "trigger"}],
                        "states": [{"name": "Still", "clip": {"length": 1.0, "loop": true}},
                                   {"name": "Pulse", "clip": {"length": 0.1}}],
                        "defaultState": "Still",
                        "transitions": [{"from": "Any", "to": "Pulse", "trigger": "Play"},
                                        {"from": "Pulse", "to": "Still", "exitTime": 1.0}]})"))
                    .empty());
    struct Row {
        const char* name;
        bool hintButton;
        float interval;           // seconds; 0 keeps the default
        std::vector<Step> steps;  // reading: how many times the pulse has played
    };
    // The first play comes after the interval, and each later one after the interval plus 1.2 s.
    // For 2 s that is 2.0, 5.2 and 8.4 s; for 10 s it is 10.0 and 21.2 s, so the extra time is
    // fixed and does not grow with the interval. The steps read just before and just after each
    // play.
    const Row rows[] = {
        // clang-format off
        {"every 2 s and 1.2 s more", false, 2.0f, {{1.9, "0"}, {0.2, "1"}, {3.0, "1"}, {0.2, "2"}, {3.0, "2"}, {0.2, "3"}}},
        {"the hint button's form",   true,  2.0f, {{1.9, "0"}, {0.2, "1"}, {3.0, "1"}, {0.2, "2"}}},
        {"the default 10 s",         false, 0.0f, {{9.9, "0"}, {0.2, "1"}, {11.0, "1"}, {0.2, "2"}}},
        // clang-format on
    };
    for (const Row& row : rows) {
        auto* hint = Make(row.name);
        auto* animator = hint->AddComponent<platform::Animator>();
        animator->controller.name = "Pulse";
        auto* interval = hint->AddComponent<PlayAnimationAfterInterval>();
        interval->isHintButton = row.hintButton;
        if (row.interval > 0.0f) interval->intervalTime = row.interval;
        // The pulses counted as they start, tick by tick, while the timeline runs.
        int plays = 0;
        bool pulsing = false;
        platform::SceneObject* counter = Make("Counter");
        struct Count : platform::Component {
            std::function<void()> each;
            void Update() override { each(); }
        };
        counter->AddComponent<Count>()->each = [&] {
            const bool now = animator->IsInState("Pulse");
            // Only the change from not pulsing to pulsing counts. A pulse lasts a tenth of a
            // second, about six ticks, and would otherwise be counted on each of them.
            plays += now && !pulsing;
            pulsing = now;
        };
        engine->Tick();  // its first frame starts the loop
        Timeline(row.name, [&] { return std::to_string(plays); }, row.steps);
        engine->Destroy(hint);
        // The counter goes together with the hint, since its callback reads the hint's animator
        // and this row's local variables.
        engine->Destroy(counter);
        engine->Tick();
    }

    auto* bare = Make("No animator");
    bare->AddComponent<PlayAnimationAfterInterval>()->intervalTime = 0.5f;
    RunSeconds(0.6);
    const auto& lines = engine->log().lines();
    // The message begins with the object's name, which is why "No animator" appears ahead of the
    // colon. The whole log is searched, as other lines may come before or after it.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("No animator: no animator to replay") != std::string::npos;
    })) << "nothing to play is said, not skipped in silence";
}

}  // namespace
