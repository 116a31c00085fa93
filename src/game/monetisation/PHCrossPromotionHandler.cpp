// Freezes scaled game time while the cross-promotion panel is on screen.
#include "monetisation/PHCrossPromotionHandler.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace tabby {

void PHCrossPromotionHandler::OnEnable() {
    engine().clock().SetTimeScale(0);
}
void PHCrossPromotionHandler::OnDisable() {
    engine().clock().SetTimeScale(1);
}

void PHCrossPromotionHandler::Register(platform::ContentRegistry& registry) {
    registry.Register<PHCrossPromotionHandler>("PHCrossPromotionHandler");
}

}  // namespace tabby
