// The level loader.
#include "core/LevelManager.h"

#include "core/Constant.h"
#include "core/PrefManager.h"
#include "platform/scene/Engine.h"
#include "ui/UIManager.h"

namespace tabby {

void LevelManager::Awake() {
    // The first loader in the scene stays in charge; a second one removes its own object.
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void LevelManager::Start() {
    uiManager = UIManager::instance;
    LoadLevel(PrefManager::LevelNumber());
}

void LevelManager::LoadLevel(int levelNumber) {
    loadedLevel = PrefManager::IsTutorialLevel() ? levelNumber : 0;
    Constant::Log(loadedLevel == 0 ? std::string("loading the tutorial level")
                                   : "loading level " + std::to_string(levelNumber));
}

}  // namespace tabby
