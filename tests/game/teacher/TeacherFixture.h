// Plays into the gameplay scene at a chosen level with Miss Krumb on the real content, and gives the teacher
// tests a cat (the real one, or a stand-in while the scene has none), a kid stand-in and the teacher's parts.
#pragma once

#include "../GameFixture.h"

#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "core/WayPoint.h"
#include "platform/anim/Animator.h"
#include "platform/character/CharacterController.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "teacher/AiLocomotion.h"
#include "teacher/AnimationHandler.h"
#include "teacher/FieldOfView.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace tabby::testing {

class TeacherFixture : public GameFixture {
  public:
    static constexpr double kTick = 1.0 / 60;

    // Metres between two places on the floor, heights left out.
    static float Flat(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    // The gameplay scene at `levelNumber`, as a player past the tutorial has it, once the level has started
    // (the loader has put the cat on its spawn point and the teacher has set off).
    void OpenLevel(int levelNumber, uint64_t seed = 1) {
        Launch(seed);
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetLevelNumber(levelNumber);
        Constant::isGameStarted = true;
        engine->LoadScene(1);
        engine->Tick();
        ASSERT_EQ(SceneName(), "GamePlay");
        ASSERT_NE(AiLocomotion::Live(), nullptr) << "the gameplay scene places Miss Krumb";
        engine->Tick();
        ASSERT_TRUE(teacher().isStart);
    }

    AiLocomotion& teacher() { return *AiLocomotion::Live(); }
    FieldOfView& fov() { return *teacher().fieldOfView.Get(); }
    platform::NavAgent& agent() { return *teacher().NavAgent.Get(); }
    platform::Animator& animator() { return *teacher().animator.Get(); }
    AnimationHandler& handler() { return *teacher().NormalModel->GetComponent<AnimationHandler>(); }
    GameManager& controller() { return *GameManager::instance.Get(); }
    glm::vec3 TeacherPosition() { return teacher().transform().position(); }

    // The cat the teacher sees: the scene's own, or a stand-in tagged "Player" with a character controller.
    platform::SceneObject& Cat() {
        if (auto* cat = controller().player.Get()) return *cat;
        if (auto* cat = standIn.Get()) return *cat;
        if (auto* cat = engine->FindWithTag("Player")) return *cat;
        platform::SceneObject* cat = engine->CreateObject("Cat stand-in");
        cat->tag = "Player";
        cat->layer = engine->registry().LayerIndex("Player");
        cat->AddComponent<platform::CharacterController>();
        standIn = cat;
        return *cat;
    }
    platform::Handle<platform::SceneObject> standIn;
    void PlaceCat(const glm::vec3& position) { Cat().transform().SetPosition(position); }

    // A kid stand-in: a root tagged `tag` ("KidAI" or "Bully") with a kinematic body, so the catch volume
    // sees it.
    platform::SceneObject& Kid(const glm::vec3& position, const std::string& tag = "KidAI") {
        platform::SceneObject* kid = engine->CreateObject("Kid stand-in");
        kid->tag = tag;
        kid->layer = engine->registry().LayerIndex("Kid");
        kid->transform().SetPosition(position);
        auto* box = kid->AddComponent<platform::BoxCollider>();
        box->size = glm::vec3(0.4f, 1.2f, 0.4f);
        box->center = glm::vec3(0.0f, 0.6f, 0.0f);
        kid->AddComponent<platform::Rigidbody>()->isKinematic = true;
        return *kid;
    }

    // Seconds of game time until `done` holds (ticking), or -1 when `maxSeconds` pass first.
    double SecondsUntil(const std::function<bool()>& done, double maxSeconds = 60.0) {
        const double start = engine->clock().time();
        return RunUntil(done, maxSeconds) ? engine->clock().time() - start : -1.0;
    }
    double Now() const { return engine->clock().time(); }
};

}  // namespace tabby::testing
