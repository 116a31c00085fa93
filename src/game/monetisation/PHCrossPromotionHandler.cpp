// Freezes scaled game time while the cross-promotion panel is on screen.
#include "monetisation/PHCrossPromotionHandler.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"

namespace tabby {

void PHCrossPromotionHandler::OnEnable() {
    engine().clock().SetTimeScale(0);
}
void PHCrossPromotionHandler::OnDisable() {
    engine().clock().SetTimeScale(1);
}

void PHCrossPromotionHandler::OpenMoreGames() {
    engine().services().browser().OpenURL(moreGamesUrl);
}

void PHCrossPromotionHandler::Close() {
    // The panel is its own canvas at the scene's root: it goes whole, and its going unfreezes the game.
    platform::SceneObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine().Destroy(root);
}

void PHCrossPromotionHandler::Register(platform::ContentRegistry& registry) {
    registry.Register<PHCrossPromotionHandler>("PHCrossPromotionHandler")
        .Field("moreGamesUrl", &PHCrossPromotionHandler::moreGamesUrl)
        .Op("OpenMoreGames", &PHCrossPromotionHandler::OpenMoreGames)
        .Op("Close", &PHCrossPromotionHandler::Close);
}

}  // namespace tabby
