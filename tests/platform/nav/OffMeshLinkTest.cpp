// The play area's slide as the agents see it: a one-way ladder up to its platform and a one-way chute down,
// crossed by the agent itself or carried across by the game and then completed.
#include "NavTestScene.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace navtest;

namespace {

// Sets up a floor, a 2 m platform and two one-way links, then checks planned routes and drives
// agents over them tick by tick. The links are created before the first query, so the first bake
// includes them. An agent walks to a link's start and, if both it and the link allow, crosses by
// itself. Otherwise it stays on the link while the test moves it, until CompleteOffMeshLink hands
// it back to normal walking. Arrival is judged by the distance left, which also runs out on a
// partial path, so the tests check the position as well.
class Slide : public ::testing::Test {
  protected:
    Slide() {
        InstallNavigation(engine);
        Floor(engine, {-10, -4}, {10, 4});
        // The slide's platform, 2 m up, as a walkable tower.
        Box(engine, "Platform", {1.5f, 1.0f, 0}, {3, 2, 3}, true);
        ladder = Link("Ladder", ladderStart, ladderEnd);
        chute = Link("Chute", chuteStart, chuteEnd);
    }
    OffMeshLink* Link(const std::string& name, glm::vec3 start, glm::vec3 end) {
        SceneObject* o = engine.CreateObject(name);
        auto* link = o->AddComponent<OffMeshLink>();
        link->startPoint = start;
        link->endPoint = end;
        // One-way, so the ladder cannot serve as a way down nor the chute as a way up.
        link->bidirectional = false;
        link->radius = 0.5f;
        return link;
    }
    // Walks until arrival; notes the links it stood on.
    int WalkTo(NavAgent* agent, glm::vec3 target, std::vector<glm::vec3>* linkStarts = nullptr) {
        EXPECT_TRUE(agent->SetDestination(target));
        // A crossing lasts many ticks; comparing with the last start noted keeps it to one entry.
        // The walk has 30 s before it counts as failed with -1.
        return TickUntil(engine, 30, [&] {
            if (agent->isOnOffMeshLink() && linkStarts &&
                (linkStarts->empty() || linkStarts->back() != agent->currentOffMeshLinkData().startPos))
                linkStarts->push_back(agent->currentOffMeshLinkData().startPos);
            return !agent->pathPending() && agent->remainingDistance() < 0.1f;
        });
    }

    Engine engine;
    // The platform covers x from 0 to 3. With 0.35 m kept off its edges, the ends at x = 0.6 and
    // 2.4 are on its top and those at -0.8 and 4.0 are on open ground.
    const glm::vec3 ladderStart{-0.8f, 0, 0}, ladderEnd{0.6f, 2, 0};
    const glm::vec3 chuteStart{2.4f, 2, 0}, chuteEnd{4.0f, 0, 0};
    const glm::vec3 ground{-6, 0, 0}, top{1.5f, 2, 0};
    OffMeshLink* ladder;
    OffMeshLink* chute;
};

TEST_F(Slide, LinksAreBakedIntoTheMesh) {
    const NavMesh* mesh = engine.system<NavMeshSystem>()->mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->offMeshLinkCount(), 2);
    NavPath up, down;
    ASSERT_TRUE(engine.system<NavMeshSystem>()->CalculatePath(ground, top, up));
    EXPECT_EQ(up.status, NavPathStatus::Complete) << "the platform is reached only by the ladder";
    ASSERT_TRUE(engine.system<NavMeshSystem>()->CalculatePath(top, ground, down));
    EXPECT_EQ(down.status, NavPathStatus::Complete);
    // Looks for a corner within 0.3 m of the point, since a baked link end may sit slightly off
    // the one that was set.
    auto passes = [](const NavPath& p, glm::vec3 point) {
        for (auto& c : p.corners)
            if (glm::distance(c, point) < 0.3f) return true;
        return false;
    };
    EXPECT_TRUE(passes(up, ladderStart) && passes(up, ladderEnd));
    EXPECT_TRUE(passes(down, chuteStart) && passes(down, chuteEnd))
        << "the ladder is one-way: down is the chute";
    // The ladder would be the shorter way, as the ground goal lies on its side of the platform, so
    // avoiding it shows that its direction is respected.
    EXPECT_FALSE(passes(down, ladderEnd));
}

TEST_F(Slide, AgentClimbsTheLadderAndSlidesDownTheChuteByItself) {
    NavAgent* kid = Agent(engine, ground, 2.0f, "Kid");
    kid->radius = 0.25f;
    std::vector<glm::vec3> links;
    float highest = 0.0f;
    ASSERT_GT(WalkTo(kid, top, &links), 0);
    EXPECT_NEAR(kid->transform().position().y, 2.0f, 0.05f);
    EXPECT_LT(Flat(kid->transform().position(), top), 0.1f);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_LT(glm::distance(links[0], ladderStart), 0.3f);

    links.clear();
    // Walks without WalkTo so that the link itself can be checked while the kid is on it; once the
    // crossing ends, its data is no longer valid.
    ASSERT_TRUE(kid->SetDestination(ground));
    int ticks = TickUntil(engine, 30, [&] {
        highest = std::max(highest, kid->transform().position().y);
        // The list is empty only until the first tick on a link, so the check inside runs once.
        if (kid->isOnOffMeshLink() && links.empty()) {
            links.push_back(kid->currentOffMeshLinkData().startPos);
            EXPECT_EQ(kid->currentOffMeshLinkData().link.Get(), chute);
        }
        return !kid->pathPending() && kid->remainingDistance() < 0.1f;
    });
    ASSERT_GT(ticks, 0);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_LT(glm::distance(links[0], chuteStart), 0.3f);
    EXPECT_LT(glm::distance(kid->transform().position(), ground), 0.1f);
    EXPECT_FALSE(kid->isOnOffMeshLink());
    EXPECT_FALSE(kid->currentOffMeshLinkData().valid);
}

TEST_F(Slide, StoppedAgentHoldsMidCrossing) {
    NavAgent* kid = Agent(engine, ground, 2.0f, "Kid");
    kid->SetDestination(top);
    ASSERT_GT(TickUntil(engine, 10, [&] { return kid->isOnOffMeshLink(); }), 0);
    // The ladder is about 2.4 m long, over a second's climb at 2 m/s, so after 0.3 s the kid is
    // still between its ends.
    TickUntil(engine, 0.3, [] { return false; });
    kid->isStopped = true;
    glm::vec3 held = kid->transform().position();
    TickUntil(engine, 1, [] { return false; });
    // Exact equality: a stopped agent must not drift at all during the second.
    EXPECT_EQ(kid->transform().position(), held);
    EXPECT_TRUE(kid->isOnOffMeshLink());
    // The game lifts the held kid a little up the ladder; the crossing goes on from there.
    glm::vec3 lifted = glm::mix(held, kid->currentOffMeshLinkData().endPos, 0.5f);
    kid->transform().SetPosition(lifted);
    kid->isStopped = false;
    engine.Tick();
    EXPECT_TRUE(kid->isOnOffMeshLink());
    // One tick at 2 m/s covers at most 2/60, about 0.033 m. Going on from the old progress instead
    // of the lifted position would be a larger jump and fail here.
    EXPECT_LE(glm::distance(kid->transform().position(), lifted), 2.0f / 60.0f + 1e-4f);
    ASSERT_GT(TickUntil(engine, 10, [&] { return kid->remainingDistance() < 0.1f; }), 0);
    EXPECT_LT(glm::distance(kid->transform().position(), top), 0.1f);
}

TEST_F(Slide, ManualCrossingWaitsAtTheStartUntilCompleted) {
    struct Case {
        const char* who;
        bool agentAuto;
        bool linkAuto;
    };
    // One flag is off in each round, which shows that either alone is enough to make the crossing
    // manual.
    for (Case c : {Case{"agent crosses no link by itself", false, true},
                   Case{"the ladder is crossed by hand", true, false}}) {
        SCOPED_TRACE(c.who);
        ladder->autoTraverse = c.linkAuto;
        NavAgent* kid = Agent(engine, ground, 2.0f, "Kid");
        kid->autoTraverseOffMeshLink = c.agentAuto;
        kid->SetDestination(top);
        ASSERT_GT(TickUntil(engine, 10, [&] { return kid->isOnOffMeshLink(); }), 0);
        // A copy, because the end position is still needed after completing the link, when the
        // agent no longer has link data.
        const OffMeshLinkData data = kid->currentOffMeshLinkData();
        EXPECT_TRUE(data.valid);
        EXPECT_EQ(data.link.Get(), ladder);
        EXPECT_LT(glm::distance(data.startPos, ladderStart), 0.3f);
        EXPECT_LT(glm::distance(data.endPos, ladderEnd), 0.3f);
        TickUntil(engine, 1, [] { return false; });
        // A whole second passes with the kid held at the link's start, at zero velocity but still
        // counted as on the link.
        EXPECT_LT(glm::distance(kid->transform().position(), data.startPos), 1e-3f)
            << "waits at the ladder's foot";
        EXPECT_EQ(kid->velocity(), glm::vec3(0.0f));
        EXPECT_TRUE(kid->isOnOffMeshLink());

        // The climb: the game carries the kid up over a second, then completes the link.
        glm::vec3 from = kid->transform().position();
        // Ends 0.1 m above the link's end on purpose: the check after completion then shows that
        // CompleteOffMeshLink puts the agent on the end point itself.
        glm::vec3 to = data.endPos + glm::vec3(0, 0.1f, 0);
        for (int t = 1; t <= 60; ++t) {
            // Even steps, half way at t = 30. The position is set before the tick and must come
            // out of it unchanged.
            glm::vec3 p = glm::mix(from, to, t / 60.0f);
            kid->transform().SetPosition(p);
            engine.Tick();
            ASSERT_EQ(kid->transform().position(), p) << "carried, not pulled back: tick " << t;
            ASSERT_TRUE(kid->isOnOffMeshLink());
        }
        kid->CompleteOffMeshLink();
        EXPECT_FALSE(kid->isOnOffMeshLink());
        EXPECT_LT(glm::distance(kid->transform().position(), data.endPos), 1e-3f);
        ASSERT_GT(TickUntil(engine, 10, [&] { return kid->remainingDistance() < 0.1f; }), 0);
        EXPECT_LT(glm::distance(kid->transform().position(), top), 0.1f);
        // Removes this round's kid, with a tick to follow, before the next round creates its own
        // at the same place.
        engine.Destroy(&kid->gameObject());
        engine.Tick();
    }
}

TEST_F(Slide, InactiveLinkIsNoWay) {
    // The chute stays active but leads only down, so nothing reaches the platform and the path
    // stops short on the ground.
    ladder->gameObject().SetActive(false);
    engine.Tick();
    NavPath up;
    engine.system<NavMeshSystem>()->CalculatePath(ground, top, up);
    EXPECT_EQ(up.status, NavPathStatus::Partial);
}

}  // namespace
