// Hides every visible canvas while a full-screen advert runs and brings exactly those back.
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

class CanvasManagerOnAds : public platform::Component {
  public:
    static inline platform::Handle<CanvasManagerOnAds> _instance;
    std::vector<platform::Handle<platform::Canvas>> activeCanvases;

    void Start() override;
    void DisableAllActiveCanvases();
    void EnablePreviouslyDisabledCanvases();
    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
