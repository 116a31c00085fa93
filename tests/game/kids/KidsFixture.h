// Plays into the gameplay scene at a chosen level and finds its kids: the fixture of the kids' tests.
#pragma once

#include "../GameFixture.h"

#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "kids/AiLocomotionKid.h"
#include "kids/KidHitReaction.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"

#include <string>
#include <vector>

namespace tabby::testing {

class KidsFixture : public GameFixture {
  public:
    // Launches the game as a player who reached `levelNumber` would, through the splash (which brings the
    // sound bank), and runs until the level's kid groups are placed and their kids have started walking.
    void PlayLevel(int levelNumber, uint64_t seed = 1) {
        Launch(seed);
        PrefManager::SetIsTutorialLevel(true);
        PrefManager::SetLevelNumber(levelNumber);
        Constant::isGameStarted = true;
        engine->LoadScene(0);
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "GamePlay"; }, 5.0));
        RunSeconds(5.0 / 60);
    }

    GameManager& controller() { return *GameManager::instance.Get(); }
    LevelData* level() {
        return LevelManager::Instance ? LevelManager::Instance->currentLevel.Get() : nullptr;
    }

    static AiLocomotionKid* Kid(const platform::Handle<platform::SceneObject>& root) {
        return root ? root->GetComponent<AiLocomotionKid>() : nullptr;
    }
    std::vector<AiLocomotionKid*> Kids() {
        std::vector<AiLocomotionKid*> out;
        for (auto& root : controller().AIKids)
            if (auto* k = Kid(root)) out.push_back(k);
        return out;
    }
    static platform::Animator* AnimatorOf(AiLocomotionKid& kid) { return kid.animator.Get(); }
    static std::string StateOf(AiLocomotionKid& kid) {
        auto* a = kid.animator.Get();
        return a ? a->currentState() : "<no animator>";
    }
};

}  // namespace tabby::testing
