// The cross-promotion panel (the studio's other games): freezes the game while it is on screen, opens the
// studio's page in the browser and closes itself.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Canvas;
class ContentRegistry;
class SceneObject;
}  // namespace platform

namespace tabby {

class PHCrossPromotionHandler : public platform::Component {
  public:
    // The studio's page of games; the browser service opens only web addresses.
    std::string moreGamesUrl;

    void OnEnable() override;
    void OnDisable() override;
    void OpenMoreGames();
    void Close();
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
