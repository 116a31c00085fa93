// The keyboard test character on a floor of its own: held debug keys walk, run, step it sideways and turn it
// at their speeds, Space jumps it off the ground only, into the standing or the moving jump.
#include "../GameFixture.h"

#include "platform/anim/Animator.h"
#include "platform/content/Library.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/charactermove.h"

#include <cmath>
#include <cstdio>

using namespace tabby;
using namespace tabby::testing;

namespace {

constexpr glm::vec3 kSpot{200.0f, 0.0f, 200.0f};  // far from the school

class CharacterMove : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        engine->LoadScene(1);
        engine->Tick();
        platform::SceneObject* floor = engine->CreateObject("Test floor");
        floor->transform().SetPosition(kSpot - glm::vec3(0, 0.5f, 0));
        floor->AddComponent<platform::BoxCollider>()->size = {30.0f, 1.0f, 30.0f};
    }
    // The debug template, standing on the floor facing +z, settled.
    platform::SceneObject* Tester() {
        platform::SceneObject* t = engine->content().Instantiate("CharacterMoveTester", nullptr);
        EXPECT_NE(t, nullptr);
        t->transform().SetPositionAndRotation(kSpot, glm::quat(1, 0, 0, 0));
        Hold({}, 0.3);
        return t;
    }
    // Holds `keys` down for `seconds` of game time (`pressed` go down in the first tick).
    void Hold(const std::vector<std::string>& keys, double seconds,
              const std::vector<std::string>& pressed = {}) {
        platform::InputCommand c;
        c.heldKeys = keys;
        c.keys = pressed;
        engine->SetInput(c);
        engine->Tick();
        c.keys.clear();
        engine->SetInput(c);
        RunSeconds(seconds - 1.0 / 60);
    }
    static float Yaw(const platform::SceneObject& o) {
        glm::vec3 f = o.transform().rotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(CharacterMove, HeldKeysWalkRunStepAndTurnAtTheirSpeeds) {
    struct Row {
        std::vector<std::string> held;
        float ahead, aside;  // metres along the facing and to its right after 0.6 s
        float yaw;           // degrees, to the right
    };
    // Rows read as the speeds in m/s and degrees a second times 0.6 s; the floor's grip takes a little.
    const Row rows[] = {
        // clang-format off
        {{},                    0.0f,   0.0f,   0.0f},
        {{"W"},                 0.375f, 0.0f,   0.0f},
        {{"W", "LeftShift"},    1.2f,   0.0f,   0.0f},
        {{"S"},                -0.375f, 0.0f,   0.0f},
        {{"LeftShift", "S"},   -0.9f,   0.0f,   0.0f},
        {{"W", "S"},            0.375f, 0.0f,   0.0f},  // forward wins
        {{"E"},                 0.0f,   0.375f, 0.0f},
        {{"Q"},                 0.0f,  -0.375f, 0.0f},
        {{"E", "LeftShift"},    0.0f,   0.375f, 0.0f},  // a sidestep never runs
        {{"D"},                 0.0f,   0.0f,   54.0f},
        {{"A"},                 0.0f,   0.0f,  -54.0f},
        {{"A", "D"},            0.0f,   0.0f,   0.0f},
        {{"Space"},             0.0f,   0.0f,   0.0f},  // held, not pressed: no jump, no walk
        // clang-format on
    };
    for (const Row& row : rows) {
        std::string name;
        for (auto& k : row.held) name += k + " ";
        SCOPED_TRACE("held: " + name);
        platform::SceneObject* t = Tester();
        auto* move = t->GetComponent<charactermove>();
        ASSERT_NE(move, nullptr);
        EXPECT_TRUE(move->gr) << "standing on the floor";
        const glm::vec3 from = t->transform().position();
        Hold(row.held, 0.6);
        const glm::vec3 d = t->transform().position() - from;
        // The distance from the speed alone, less at most a tenth for the floor's grip.
        auto near = [](float got, float want) {
            return std::abs(got - want) <= 0.02f + 0.1f * std::abs(want);
        };
        EXPECT_TRUE(near(d.z, row.ahead)) << "ahead " << d.z;
        EXPECT_TRUE(near(d.x, row.aside)) << "aside " << d.x;
        EXPECT_NEAR(Yaw(*t), row.yaw, 1.0f);
        EXPECT_NEAR(t->transform().position().y, kSpot.y, 0.02f) << "still on the floor";
        Hold({}, 0.1);
        const glm::vec3 rest = t->transform().position();
        Hold({}, 0.2);
        EXPECT_LT(glm::length(t->transform().position() - rest), 0.01f) << "let go, it stands";
        engine->Destroy(t);
        engine->Tick();
    }
}

TEST_F(CharacterMove, SpaceJumpsOffTheGroundOnlyIntoTheStandingOrTheMovingJump) {
    struct Row {
        std::vector<std::string> held;
        const char* state;
    };
    for (const Row& row : {Row{{}, "TK_IP_jump"}, Row{{"W"}, "TK_IP_runjump"}, Row{{"Q"}, "TK_IP_runjump"}}) {
        SCOPED_TRACE(row.state + std::string(row.held.empty() ? " standing" : " moving"));
        platform::SceneObject* t = Tester();
        auto* move = t->GetComponent<charactermove>();
        auto* anim = t->GetComponent<platform::Animator>();
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->currentState(), "Idle");
        Hold(row.held, 0.15, {"Space"});
        EXPECT_GT(t->transform().position().y, kSpot.y + 0.1f) << "off the ground";
        EXPECT_FALSE(move->gr);
        EXPECT_EQ(anim->currentState(), row.state);
        // Space again in the air: no second jump.
        const float rising = t->GetComponent<platform::Rigidbody>()->velocity().y;
        Hold(row.held, 0.05, {"Space"});
        EXPECT_LT(t->GetComponent<platform::Rigidbody>()->velocity().y, rising) << "only falling back";
        Hold({}, 1.0);
        EXPECT_TRUE(move->gr) << "landed";
        EXPECT_NEAR(t->transform().position().y, kSpot.y, 0.02f);
        EXPECT_EQ(anim->currentState(), "Idle") << "the jump played out";
        engine->Destroy(t);
        engine->Tick();
    }
}

}  // namespace
