// A level task of hitting kids: each thrown item that lands on a kid counts once, and the target moves the
// level on.
#include "KidsFixture.h"

#include "platform/content/Library.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiText.h"
#include "player/PickableItem.h"
#include "ui/UIManager.h"

namespace tabby::testing {

class KidTask : public KidsFixture {
  public:
    // A paper ball as the throw leaves it, coming down on the kid's head.
    void ThrowPaperBallOn(AiLocomotionKid& kid) {
        platform::SceneObject* item = engine->content().Instantiate("PaperBall");
        ASSERT_NE(item, nullptr);
        const glm::vec3 head = kid.transform().position() + kid.NavAgent->velocity() * (1.5f / 12.0f) +
                               glm::vec3(0.0f, 1.0f, 0.0f);
        item->transform().SetPosition(head + glm::vec3(0.0f, 1.5f, 0.0f));
        item->GetComponent<platform::Rigidbody>()->SetVelocity({0.0f, -12.0f, 0.0f});
        auto* pickable = item->GetComponent<PickableItem>();
        pickable->isThrownByPlayer = true;
        pickable->checkTask = true;
    }
};

// Level 2's last task: hit kids with paper balls, two of them. Each hit counts once (the kid's rag doll and
// its getting up count nothing more), and the second one finishes the level.
TEST_F(KidTask, HittingKidsCountsTowardsTheKidTask) {
    PlayLevel(2);
    LevelData& level = *this->level();
    ASSERT_EQ(level.tasks.size(), 3u);
    ASSERT_TRUE(level.tasks[2].throwItemsOnKid);
    level.taskNo = 2;
    LevelManager::Instance->CheckNextTask();
    auto kids = Kids();
    ASSERT_GE(kids.size(), 2u);

    ThrowPaperBallOn(*kids[0]);
    ASSERT_TRUE(RunUntil([&] { return level.tasks[2].itemsToBeThrownOnKid == 1; }, 1.0));
    EXPECT_EQ(UIManager::instance->objectiveText->text, "Hit kids with paper balls (1/2)");
    RunSeconds(5.0);  // the kid gets up again: no second count
    EXPECT_EQ(level.tasks[2].itemsToBeThrownOnKid, 1);
    EXPECT_EQ(level.taskNo, 2);

    ThrowPaperBallOn(*kids[1]);
    ASSERT_TRUE(RunUntil([&] { return level.tasks[2].itemsToBeThrownOnKid == 2; }, 1.0));
    EXPECT_EQ(level.taskNo, 3);
    EXPECT_TRUE(RunUntil([&] { return level.allTasksCompleted; }, 3.0));
}

}  // namespace tabby::testing
