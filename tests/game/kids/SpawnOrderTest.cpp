// The level controller's kid rosters as the levels fill them with the real kid groups.
#include "KidsFixture.h"

#include "core/WayPoint.h"

namespace tabby::testing {

namespace {

struct Roster {
    int level;
    std::vector<std::pair<std::string, size_t>> groups;  // in the order the kids come in AIKids
    size_t cafeKids;                                     // the first kids of AIKids that are in AICafeKids
};

// The group a kid's root was placed with.
std::string GroupOf(const platform::Handle<platform::SceneObject>& root) {
    return root && root->parent() ? root->parent()->name : "<none>";
}

}  // namespace

class KidRosters : public KidsFixture, public ::testing::WithParamInterface<Roster> {};

// The groups a level asks for are placed in the order asked: level 3 puts the cafeteria kids first, level 9
// the play-area kids; only the cafeteria, play-area and library kids are cafeteria kids; every kid dances.
TEST_P(KidRosters, TheGroupsComeInTheOrderTheLevelAsks) {
    const Roster& r = GetParam();
    PlayLevel(r.level);
    auto& gm = controller();
    size_t index = 0;
    for (auto& [group, count] : r.groups)
        for (size_t i = 0; i < count; ++i, ++index) {
            ASSERT_LT(index, gm.AIKids.size());
            EXPECT_EQ(GroupOf(gm.AIKids[index]), group) << "kid " << index;
            EXPECT_TRUE(gm.AIKids[index]->CompareTag("KidAI"));
            EXPECT_NE(Kid(gm.AIKids[index]), nullptr);
        }
    EXPECT_EQ(gm.AIKids.size(), index);
    ASSERT_EQ(gm.AICafeKids.size(), r.cafeKids);
    for (size_t i = 0; i < r.cafeKids; ++i) EXPECT_EQ(gm.AICafeKids[i], gm.AIKids[i]);
    ASSERT_EQ(gm.kidsToDance.size(), gm.AIKids.size());
    for (size_t i = 0; i < gm.AIKids.size(); ++i) {
        ASSERT_TRUE(gm.kidsToDance[i]);
        KidHitReaction* body = gm.kidsToDance[i]->GetComponent<KidHitReaction>();
        ASSERT_NE(body, nullptr) << "the dancers are the kids' models";
        EXPECT_EQ(body->kidLocomotion.Get(), Kid(gm.AIKids[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, KidRosters,
                         ::testing::Values(Roster{1, {{"NonCafeKids", 6}}, 0},
                                           Roster{3, {{"CafeKids", 9}, {"NonCafeKids", 6}}, 9},
                                           Roster{7, {{"CafeKids", 9}, {"NonCafeKids", 6}}, 9},
                                           Roster{9, {{"PlayAreaKids", 8}, {"GenericKids", 5}}, 8}));

class PlayAreaRoles : public KidsFixture {};

// Level 9: the first five play-area kids walk the playground, the sixth is the sliding kid, and the first
// three points of the walkers' round are where the see-saw is climbed.
TEST_F(PlayAreaRoles, TheSlidingKidAndTheSeeSawClimbPoints) {
    PlayLevel(9);
    auto& gm = controller();
    ASSERT_GE(gm.AIKids.size(), 8u);
    ASSERT_EQ(gm.PlayAreaKids.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(gm.PlayAreaKids[i].Get(), Kid(gm.AIKids[i])->NormalModel.Get());
    ASSERT_TRUE(gm.slidingKid);
    EXPECT_EQ(gm.slidingKid.Get(), Kid(gm.AIKids[5])->NormalModel.Get());
    EXPECT_NE(gm.slidingKid->GetComponent<KidHitReaction>(), nullptr);
    ASSERT_EQ(gm.seesawClimbPoints.size(), 3u);
    auto* schoolRound = gm.playAreaWps.Get();
    ASSERT_NE(schoolRound, nullptr);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(gm.seesawClimbPoints[i].Get(), schoolRound->GetChild(i));
    // The walkers share one round; the sliding kid has a round of its own on the slide.
    const auto& walkersRound = Kid(gm.AIKids[0])->wayPointsData;
    ASSERT_FALSE(walkersRound.empty());
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(Kid(gm.AIKids[i])->wayPointsData, walkersRound);
    EXPECT_NE(Kid(gm.AIKids[5])->wayPointsData, walkersRound);
}

}  // namespace tabby::testing
