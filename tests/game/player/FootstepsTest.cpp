// The footstep guide on the real gameplay scene, with a stand-in advert network: no advert ready says why in
// exactly one design event and draws nothing; a watched advert lays prints from the cat to the picker's
// target along the mesh (round the classroom's walls, never through them), redrawn ten times a second as the
// cat moves; each target list guides once; the two trying aids stop, redraw and spin.
#include "PlayerFixture.h"

#include "core/Adverts.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Physics.h"
#include "player/FootstepsManager.h"
#include "player/NavmeshDrawFootsteps.h"

#include <gmock/gmock.h>

using namespace tabby;
using namespace tabby::testing;
using ::testing::ElementsAre;

namespace {

// An advert network that shows what it is told: a ready advert is watched at once (displayed, then the
// reward), as the local network does headless.
class FakeAdverts : public Adverts {
  public:
    // These flags choose the outcome of a request. The defaults describe a network that is up and
    // idle with no advert loaded, so a test that wants a trail sets `ready` first.
    bool ready = false, initialised = true, requestOutstanding = false;
    int loads = 0;
    std::vector<std::string> placements;

    bool IsInterstitialAdReady() const override { return false; }
    bool IsRewardedAdReady() const override { return ready; }
    bool IsApplovinInitialized() const override { return initialised; }
    bool IsRadRequestSent() const override { return requestOutstanding; }
    void ShowInterstitial(std::function<void()>) override {}
    // Both callbacks run before this returns, displayed first and reward second, so a test can
    // read the trail straight after asking for it without ticking. A null callback is skipped, and
    // `ready` is not checked here.
    void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                           const std::string& placement, bool) override {
        placements.push_back(placement);
        if (onDisplayed) onDisplayed();
        if (onReward) onReward();
    }
    void LoadRewardedVideo() override { ++loads; }
    // Forwards to the overload above, so a placement is recorded once whichever one is called, and
    // the end callback comes after displayed and reward.
    void ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onDisplayed,
                           const std::string& placement, bool showLoading,
                           std::function<void(RewardedEnd)> onEnd) override {
        ShowRewardedVideo(std::move(onReward), std::move(onDisplayed), placement, showLoading);
        if (onEnd) onEnd(RewardedEnd::Rewarded);
    }
    void LoadInterstitial() override {}
    bool IsShowingAd() const override { return false; }
};

// Each test starts in level 1 with the fake network installed and the cat inside the classroom. A
// failed assertion in SetUp keeps the test body from running, so the bodies use `manager`, `trail`
// and `line` without checking them.
class Footsteps : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        PlayLevel(1);
        ads = engine->CreateObject("Stand-in adverts")->AddComponent<FakeAdverts>();
        Adverts::instance = ads;
        manager = engine->FindObjectOfType<FootstepsManager>(true);
        ASSERT_NE(manager, nullptr) << "the gameplay scene has the footstep guide";
        trail = manager->footStepsGenerator.Get();
        ASSERT_NE(trail, nullptr);
        line = trail->Line();
        ASSERT_NE(line, nullptr);
        // In the first classroom, between the desks: the target is out in the hallway, past the wall.
        PutCat({-15.0f, 0.05f, 6.0f});
        ASSERT_NE(Named("Dustbin 1"), nullptr);
    }
    void TearDown() override {
        // The instance is static and would carry over into the next test, so it is emptied before
        // the base class tears down.
        Adverts::instance = {};
        PlayerFixture::TearDown();
    }
    // Returns the events logged since the previous call and moves the mark to the end: with 3 seen
    // and 5 logged it gives the last two. It relies on the log only growing. Calling it and
    // ignoring the result discards what came before.
    std::vector<std::string> NewDesignEvents() {
        auto all = DesignEvents();
        std::vector<std::string> fresh(all.begin() + static_cast<long>(seen), all.end());
        seen = all.size();
        return fresh;
    }
    // Casts a level ray 0.6 above the origin, whatever the heights of the two points, against the
    // Wall layer alone, so desks on other layers and triggers don't count.
    static bool WallBetween(platform::Engine& e, glm::vec3 a, glm::vec3 b) {
        a.y = b.y = 0.6f;
        glm::vec3 d = b - a;
        float length = glm::length(d);
        // Points that coincide have no direction to divide out, and nothing can stand between
        // them.
        if (length < 1e-4f) return false;
        platform::LayerMask walls{1u << static_cast<unsigned>(e.registry().LayerIndex("Wall"))};
        return platform::Physics::Raycast(e, a, d / length, length, walls, platform::QueryTriggers::Ignore);
    }
    // Distance over the floor (x and z), so a print and an object's pivot at different heights can
    // still match.
    static float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    FakeAdverts* ads = nullptr;
    FootstepsManager* manager = nullptr;
    NavmeshDrawFootsteps* trail = nullptr;
    platform::LineRenderer* line = nullptr;
    size_t seen = 0;
};

TEST_F(Footsteps, WithNoAdvertReadyOneEventSaysWhyAndNothingIsDrawn) {
    struct Case {
        bool initialised, outstanding;
        const char* event;
    };
    // The first two rows differ only in the outstanding request and expect the same event: not
    // being initialised is reported ahead of it.
    const Case cases[] = {
        {false, false, "AppLovin:rAd:AdNotShown:AppLovinNotInitialized"},
        {false, true,  "AppLovin:rAd:AdNotShown:AppLovinNotInitialized"},
        {true,  true,  "AppLovin:rAd:AdNotShown:AlreadyRequested"},
        {true,  false, "AppLovin:rAd:AdNotShown:AdNotLoaded"},
    };
    // Drops what starting the level logged, so each case below sees the events of its own call
    // only.
    NewDesignEvents();
    for (const Case& c : cases) {
        ads->initialised = c.initialised;
        ads->requestOutstanding = c.outstanding;
        // The counter runs on through all four cases, so each compares with its value just before
        // the call.
        const int loads = ads->loads;
        manager->GenerateFootSteps();
        EXPECT_THAT(NewDesignEvents(), ElementsAre(c.event));
        EXPECT_EQ(ads->loads, loads + 1) << "a rewarded advert is asked for";
        EXPECT_FALSE(manager->fromAd);
        EXPECT_FALSE(trail->gameObject().activeSelf());
        EXPECT_EQ(line->positionCount(), 0);
    }
    EXPECT_TRUE(ads->placements.empty());
}

TEST_F(Footsteps, AWatchedAdvertLaysPrintsAlongTheMeshRoundTheWallsToTheTarget) {
    ads->ready = true;
    NewDesignEvents();
    manager->GenerateFootSteps();
    EXPECT_THAT(ads->placements, ElementsAre("FootStepsRewardedAdPlacement"));
    EXPECT_THAT(NewDesignEvents(), ElementsAre("Gameplay:FootStepsButton:Tap", "FootstepsButton:RadShowCall",
                                               "Gameplay:FootStepsButton:RadDisplayed"));
    EXPECT_TRUE(manager->footstepsTaken);
    EXPECT_TRUE(manager->isFootstepsGenerated);
    ASSERT_TRUE(trail->gameObject().activeSelf());
    EXPECT_EQ(line->style, platform::LineStyle::Footprints);

    const auto& pts = line->points();
    ASSERT_GE(pts.size(), 3u) << "the way out of the classroom turns at its door";
    const glm::vec3 target = Named("Dustbin 1")->transform().position();
    const glm::vec3 cat = Cat()->transform().position();
    EXPECT_LT(Flat(pts.front(), cat), 0.5f) << "from the cat";
    EXPECT_LT(Flat(pts.back(), target), NavmeshDrawFootsteps::kOnMeshRadius) << "to the target";
    // Without a wall on the direct line, a trail drawn straight to the target would pass the leg
    // checks below.
    EXPECT_TRUE(WallBetween(*engine, cat, target)) << "the straight way is through a wall";
    for (size_t i = 1; i < pts.size(); ++i)
        EXPECT_FALSE(WallBetween(*engine, pts[i - 1], pts[i])) << "leg " << i << " goes through a wall";
    // The half metre on top of the straight distance demands a real detour, not just the small
    // offsets allowed at both ends.
    float walked = 0.0f;
    for (size_t i = 1; i < pts.size(); ++i) walked += Flat(pts[i - 1], pts[i]);
    EXPECT_GT(walked, Flat(cat, target) + 0.5f);
}

TEST_F(Footsteps, TheTrailFollowsTheCatTenTimesASecond) {
    ads->ready = true;
    manager->GenerateFootSteps();
    ASSERT_GE(line->positionCount(), 2);
    // About 3.4 m from the starting place, well over the 0.5 m tested below, so the old trail
    // can't satisfy the loop before the first tick.
    const glm::vec3 moved{-13.0f, 0.05f, 8.7f};
    Cat()->transform().SetPosition(moved);
    int ticks = 0;
    // The cap of 30 ticks makes a trail that never follows fail the test instead of hanging it.
    while (Flat(line->points().front(), moved) > 0.5f && ticks < 30) {
        Tick();
        ++ticks;
    }
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 7) << "redrawn within a tenth of a second (six ticks)";
}

TEST_F(Footsteps, EachTargetListGuidesOnceThenNothing) {
    ads->ready = true;
    manager->GenerateFootSteps();
    EXPECT_FALSE(manager->isPicker);
    // Read before the second call, which is the one that guides to it; the first call used up the
    // picker's list.
    const glm::vec3 placer = Named("HidingSpot")->transform().position();
    manager->GenerateFootSteps();
    EXPECT_FALSE(manager->isPlacer);
    ASSERT_GE(line->positionCount(), 2);
    EXPECT_LT(Flat(line->points().back(), placer), NavmeshDrawFootsteps::kOnMeshRadius) << "then the placer's";
    const glm::vec3 marker = manager->genericFootstepPoint->transform().position();
    manager->GenerateFootSteps();
    EXPECT_EQ(manager->genericFootstepPoint->transform().position(), marker) << "no list left: nothing moves";
}

TEST_F(Footsteps, ADestinationFarFromTheMeshLeavesThePreviousTrail) {
    ads->ready = true;
    manager->GenerateFootSteps();
    // A copy, so that a redraw of the line can't change what it is compared with.
    const std::vector<glm::vec3> before = line->points();
    ASSERT_FALSE(before.empty());
    manager->genericFootstepPoint->transform().SetPosition({0.0f, 40.0f, 0.0f});
    // Called directly, with no tick in between, so the unchanged points are the result of this one
    // attempt.
    trail->Draw();
    EXPECT_EQ(line->points(), before);
    manager->DisableFootSteps();
    EXPECT_FALSE(trail->gameObject().activeSelf());
    EXPECT_EQ(trail->destination.Get(), nullptr);
}

TEST_F(Footsteps, TheTryingKeysStopAndRedrawAndTheObstacleSpins) {
    ads->ready = true;
    manager->GenerateFootSteps();
    ASSERT_GT(line->positionCount(), 0);
    // Sends the key for a single tick; the checks that follow expect its effect within that same
    // tick.
    auto key = [&](const char* name) {
        platform::InputCommand c;
        c.keys.push_back(name);
        Tick(c);
    };
    key("S");
    EXPECT_TRUE(trail->stopped);
    EXPECT_EQ(line->positionCount(), 0);
    // Half a second spans about five redraw intervals, so a trail that was still running would
    // have come back.
    RunSeconds(0.5);
    EXPECT_EQ(line->positionCount(), 0) << "stopped: no redraw";
    key("A");
    EXPECT_FALSE(trail->stopped);
    EXPECT_GT(line->positionCount(), 0);

    auto* spinner = engine->CreateObject("Spinner")->AddComponent<moveObstacle>();
    spinner->speed = 30.0f;
    RunSeconds(1.0);
    // Turns the forward axis by the rotation and reads its heading about y. At 30 degrees a
    // second, one second gives 30; the tolerance of 1 degree is two frames' turn at 60 a second.
    glm::vec3 f = spinner->transform().localRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 30.0f, 1.0f);
}

}  // namespace
