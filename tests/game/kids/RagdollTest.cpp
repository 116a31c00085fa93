// Kids thrown as rag dolls: by the cat's scratch, by a thrown item, by a blast prop; and how each comes back
// on its feet, whole, and walks again.
#include "KidsFixture.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Library.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PickableItem.h"

namespace tabby::testing {

namespace {

// Where each bone sits below the model while the kid is animated.
struct BodyPose {
    std::vector<platform::Rigidbody*> bones;
    std::vector<glm::vec3> local;
};

BodyPose PoseOf(AiLocomotionKid& kid) {
    BodyPose p;
    for (auto& h : kid.ragDollRigidBodies) {
        p.bones.push_back(h.Get());
        p.local.push_back(h->transform().localPosition());
    }
    return p;
}

bool IsRagdoll(AiLocomotionKid& kid) {
    for (auto& h : kid.ragDollRigidBodies)
        if (h->isKinematic) return false;
    return !kid.NavAgent->enabled() && !kid.animator->enabled();
}

// Every bone back where the pose keeps it, following the pose again with its collider off.
::testing::AssertionResult Whole(AiLocomotionKid& kid, const BodyPose& pose) {
    for (size_t i = 0; i < pose.bones.size(); ++i) {
        platform::Rigidbody* bone = pose.bones[i];
        if (!bone->isKinematic)
            return ::testing::AssertionFailure() << bone->gameObject().name << " still falls";
        if (glm::distance(bone->transform().localPosition(), pose.local[i]) > 1e-4f)
            return ::testing::AssertionFailure() << bone->gameObject().name << " is out of its place";
        for (auto* c : bone->gameObject().GetComponents<platform::Collider>())
            if (c->enabled())
                return ::testing::AssertionFailure() << bone->gameObject().name << " still collides";
    }
    if (!kid.NavAgent->enabled() || !kid.animator->enabled())
        return ::testing::AssertionFailure() << "agent or animator still off";
    return ::testing::AssertionSuccess();
}

bool Walking(AiLocomotionKid& kid) {
    return !kid.IsDistracted && !kid.isInWaterPuddle && kid.NavAgent->isActiveAndEnabled() &&
           (kid.KidState == KidState::Walk || kid.KidState == KidState::performTask);
}

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    a.y = b.y = 0.0f;
    return glm::distance(a, b);
}

}  // namespace

class Ragdolls : public KidsFixture {
  public:
    AiLocomotionKid& WalkingKid() {
        AiLocomotionKid& kid = *Kids().front();
        EXPECT_TRUE(RunUntil([&] { return kid.KidState == KidState::Walk && !kid.NavAgent->pathPending(); }));
        return kid;
    }
};

// A scratch ragdolls the kid in half of the cases and angers it in the other; the angry kid hears its angry
// sound 0.5 s after the trigger; the ragdolled one is back on its feet at the respawn point 3 s after the
// scratch took hold, whole, and walks again.
TEST_F(Ragdolls, AScratchRagdollsOrAngersTheKid) {
    bool sawRagdoll = false, sawAngry = false;
    for (uint64_t seed = 1; seed <= 16 && !(sawRagdoll && sawAngry); ++seed) {
        PlayLevel(1, seed);
        AiLocomotionKid& kid = WalkingKid();
        const BodyPose pose = PoseOf(kid);
        SoundBank& bank = *SoundBank::instance.Get();
        platform::AudioSource& generic = *bank.genericAudioSource.Get();
        kid.hitReaction()->OnSlapReaction();
        RunSeconds(0.1);
        EXPECT_TRUE(Walking(kid)) << "the scratch takes 0.2 s to land";
        RunSeconds(0.15);
        EXPECT_EQ(generic.clip, bank.slapSound);
        if (IsRagdoll(kid)) {
            sawRagdoll = true;
            RunSeconds(1.0);
            EXPECT_GT(glm::distance(pose.bones[0]->transform().localPosition(), pose.local[0]), 0.05f)
                << "the rag doll did not fly";
            RunSeconds(1.9);
            EXPECT_TRUE(IsRagdoll(kid)) << "got up before 3 s";
            RunSeconds(0.15);
            EXPECT_FALSE(IsRagdoll(kid));
            EXPECT_LT(FlatDistance(kid.transform().position(),
                                   controller().respawnPosition->transform().position()),
                      0.5f);
            EXPECT_TRUE(Whole(kid, pose));
            EXPECT_TRUE(
                RunUntil([&] { return Walking(kid) && glm::length(kid.NavAgent->velocity()) > 0.3f; }, 3.0));
        } else {
            sawAngry = true;
            const std::string state = StateOf(kid);
            EXPECT_TRUE(state == "KidAngry2" || state == "KidAngry3") << state;
            EXPECT_TRUE(kid.IsDistracted);
            RunSeconds(0.4);
            EXPECT_EQ(generic.clip, bank.slapSound) << "the angry sound came early";
            RunSeconds(0.15);
            EXPECT_EQ(generic.clip, bank.kidAngrySound);
            EXPECT_TRUE(RunUntil([&] { return Walking(kid); }, 3.0));
        }
    }
    EXPECT_TRUE(sawRagdoll);
    EXPECT_TRUE(sawAngry);
}

// A blast prop throws kids as rag dolls and lists them; the level controller's reset puts every listed kid
// back on its feet at the respawn point and empties the list.
TEST_F(Ragdolls, TheControllerRestartsTheKidsABlastThrew) {
    PlayLevel(1);
    auto kids = Kids();
    ASSERT_GE(kids.size(), 2u);
    std::vector<BodyPose> poses;
    for (size_t i = 0; i < 2; ++i) {
        AiLocomotionKid& kid = *kids[i];
        poses.push_back(PoseOf(kid));
        // What a blast does to each kid it throws.
        kid.IsDistracted = true;
        kid.StopAllCorroutinesOfAI();
        kid.ToggleRigidBodies(false);
        kid.NavAgent->SetEnabled(false);
        kid.animator->SetEnabled(false);
        kid.gameObject().GetComponent<platform::Rigidbody>()->SetKinematic(false);
        kid.AddForceToRagdollNewCustom(300.0f, 400.0f);
        controller().kidsAfterRagdoll.emplace_back(kid.NormalModel.Get());
    }
    RunSeconds(2.0);
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(IsRagdoll(*kids[i]));
    controller().ResetAllKidsAfterRagdoll();
    EXPECT_TRUE(controller().kidsAfterRagdoll.empty());
    RunSeconds(2.0 / 60);
    for (size_t i = 0; i < 2; ++i) {
        AiLocomotionKid& kid = *kids[i];
        EXPECT_LT(
            FlatDistance(kid.transform().position(), controller().respawnPosition->transform().position()),
            0.5f);
        EXPECT_TRUE(Whole(kid, poses[i]));
        EXPECT_TRUE(kid.gameObject().GetComponent<platform::Rigidbody>()->isKinematic);
        EXPECT_TRUE(Walking(kid));
    }
    // The other kids were never touched.
    EXPECT_TRUE(Walking(*kids[2]));
}

// A plain thrown item throws the kid as a rag doll; 4 s later it gets up where it fell, whole, and walks on.
TEST_F(Ragdolls, APlainItemThrowsTheKidAndItGetsUpWhereItFell) {
    PlayLevel(1);
    AiLocomotionKid& kid = WalkingKid();
    const BodyPose pose = PoseOf(kid);
    platform::SceneObject* item = engine->content().Instantiate("PaperBall");
    ASSERT_NE(item, nullptr);
    const glm::vec3 head =
        kid.transform().position() + kid.NavAgent->velocity() * (1.5f / 12.0f) + glm::vec3(0.0f, 1.0f, 0.0f);
    item->transform().SetPosition(head + glm::vec3(0.0f, 1.5f, 0.0f));
    item->GetComponent<platform::Rigidbody>()->SetVelocity({0.0f, -12.0f, 0.0f});
    item->GetComponent<PickableItem>()->isThrownByPlayer = true;
    ASSERT_TRUE(RunUntil([&] { return IsRagdoll(kid); }, 1.0));
    const glm::vec3 fell = kid.transform().position();
    RunSeconds(3.8);
    EXPECT_TRUE(IsRagdoll(kid));
    RunSeconds(0.4);
    EXPECT_TRUE(Whole(kid, pose));
    EXPECT_LT(FlatDistance(kid.transform().position(), fell), 0.5f);
    EXPECT_TRUE(RunUntil([&] { return Walking(kid) && glm::length(kid.NavAgent->velocity()) > 0.3f; }, 3.0));
}

// A kid thrown during the food fight is put back together before it rejoins the fight, rather than
// fighting on as a heap of bones.
TEST_F(Ragdolls, AKidThrownDuringTheFoodFightRejoinsItWhole) {
    PlayLevel(4);
    AiLocomotionKid* kid = nullptr;
    for (auto& root : controller().AICafeKids)
        if (Kid(root)->hitReaction()->isInCafe) kid = Kid(root);
    ASSERT_NE(kid, nullptr);
    const BodyPose pose = PoseOf(*kid);
    controller().isFoodFight = true;
    kid->hitReaction()->EnableRagdollForSlap(kid->hitReaction());
    RunSeconds(3.1);
    EXPECT_TRUE(Whole(*kid, pose));
    EXPECT_TRUE(kid->IsDistracted) << "it is in the fight, not on its round";
    EXPECT_TRUE(kid->hitReaction()->directionAI) << "it has a target to throw at";
}

}  // namespace tabby::testing
