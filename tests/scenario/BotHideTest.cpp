// The bot's hiding on level 1, by the washroom cupboard: chased by Miss Krumb with the cupboard nearer than
// she is, the bot hides in it, stays in while her chase runs on and comes out once it has run out, uncaught;
// with her nearer than the cupboard, or with no chase at all, it does not hide.
#include "app/Bot.h"
#include "game/teacher/TeacherFixture.h"
#include "platform/nav/NavMeshSystem.h"
#include "teacher/HideSystem.h"
#include "teacher/HidingSpot.h"

#include <gtest/gtest.h>

#include <optional>

namespace tabby {
namespace {

class BotHide : public testing::TeacherFixture {
  protected:
    // Level 1 once its opening has brought the cat into play, the bot at the controls.
    void Open() {
        OpenLevel(1);
        RunSeconds(3.5);
        cat = engine->FindWithTag("Player");
        ASSERT_NE(cat.Get(), nullptr);
        hide = cat->GetComponent<HideSystem>();
        ASSERT_NE(hide, nullptr);
        platform::SceneObject* spotObject = engine->Find("School/Washroom/HidingSpot");
        ASSERT_NE(spotObject, nullptr);
        spot = spotObject->GetComponent<HidingSpot>();
        bot.emplace(*ParseBotEntry("1"));
    }
    // A place on the floor this far out in front of the cupboard's doors, and across.
    glm::vec3 BeforeSpot(float out, float across = 0.0f) {
        const platform::Transform& t = spot->transform();
        glm::vec3 p = t.position() + t.forward() * out + glm::cross(t.forward(), glm::vec3(0, 1, 0)) * across;
        platform::NavMeshHit hit;
        EXPECT_TRUE(engine->system<platform::NavMeshSystem>()->SamplePosition(p, 0.3f, hit))
            << "on the floor";
        return hit.position;
    }
    // One tick played by the bot.
    void Play() {
        engine->SetInput(bot->Next(*engine));
        engine->Tick();
    }

    platform::Handle<platform::SceneObject> cat;
    HideSystem* hide = nullptr;
    HidingSpot* spot = nullptr;
    std::optional<Bot> bot;
};

TEST_F(BotHide, ChasedWithTheCupboardNearerThanSheIsTheBotHidesUntilTheChaseRunsOut) {
    struct Case {
        const char* name;
        float herOut, herAcross;  // where Miss Krumb starts, before the cupboard
        bool chase;
        bool hides;
    };
    const Case cases[] = {
        // clang-format off
        {"the cupboard nearer than she is", 5.5f, -1.5f, true,  true},
        {"she is nearer than the cupboard", 0.8f, 0.0f, true,  false},  // she stands at its doors
        {"no chase",                        5.5f, -1.5f, false, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // The cat a couple of metres out from the doors, she a few metres farther.
        cat->transform().SetPosition(BeforeSpot(2.4f) + glm::vec3(0, 0.05f, 0));
        agent().Warp(BeforeSpot(c.herOut, c.herAcross));
        if (c.chase) {
            teacher().isHitByObjectByPlayer = true;
            teacher().DistractedMissKrumbByPropSound(false, false);
        }
        double hidAt = -1.0, outAt = -1.0, chaseOverAt = -1.0;
        bool caught = false;
        const double start = Now();
        while (Now() - start < teacher().chaseTime + 6.0) {
            Play();
            caught = caught || controller().isPlayerCaught;
            if (hide->IsHidden() && hidAt < 0) hidAt = Now() - start;
            if (hidAt >= 0 && !hide->IsHidden() && outAt < 0) outAt = Now() - start;
            const bool chasing =
                teacher().HasChaseCause() || teacher().TeacherState == TeacherState::ChasePropSound;
            if (!chasing && chaseOverAt < 0) chaseOverAt = Now() - start;
        }
        EXPECT_EQ(hidAt >= 0.0, c.hides) << "hid after " << hidAt << " s";
        if (!c.hides) continue;
        EXPECT_LT(hidAt, 2.0) << "straight into the cupboard";
        EXPECT_FALSE(caught);
        ASSERT_GE(chaseOverAt, 0.0) << "her chase ran out";
        EXPECT_GT(chaseOverAt, hidAt) << "she was still after the cat as it hid";
        ASSERT_GE(outAt, 0.0) << "the bot came out";
        EXPECT_GE(outAt, chaseOverAt) << "not before her chase had run out";
        EXPECT_LT(outAt, chaseOverAt + 0.5) << "and soon after";
        EXPECT_TRUE(cat->activeSelf());
    }
}

}  // namespace
}  // namespace tabby
