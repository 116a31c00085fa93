// The splash scene's loader: reports the launch, stores the first-launch markers and opens the gameplay
// scene.
#include "core/SceneLoader.h"

#include "core/Constant.h"
#include "core/PrefManager.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

// Analytics is initialized ahead of the "Splash" event, the launch's first report from this scene.
void SceneLoader::Start() {
    engine().services().analytics().Initialize();
    Constant::LogDesignEvent("Splash");
}

void SceneLoader::LoadSceneFunc() {
    // The routine suspends at its half-second wait, so the caller gets control back before the
    // gameplay scene is requested.
    StartRoutine(LoadScene());
}

platform::Routine SceneLoader::LoadScene() {
    co_await platform::WaitSeconds(0.5);
    engine().LoadScene(SceneNameText(SceneNames::GamePlay), /*async=*/true);
    // Clearing the flag inside its own check means later launches leave the two stored ad markers
    // as they are.
    if (PrefManager::FirstGameLaunch()) {
        PrefManager::SetFirstGameLaunch(false);
        PrefManager::SetShowFirstTimeNoThanksAd(Constant::ShowFirstTimeNoThanksAd);
        PrefManager::SetisFirstTimeAd(Constant::FirstTimeAdShow);
    }
}

void SceneLoader::Register(platform::ContentRegistry& registry) {
    registry.Register<SceneLoader>("SceneLoader").Op("LoadSceneFunc", &SceneLoader::LoadSceneFunc);
}

}  // namespace tabby
