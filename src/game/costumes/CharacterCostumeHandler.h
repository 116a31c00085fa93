// The teacher's wardrobe on her model: the costume catalogue and the one costume model shown.
#pragma once

#include "core/GameLayer.h"
#include "core/Wardrobe.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace tabby {

class CharacterCostumeHandler : public Wardrobe {
  public:
    static void Register(platform::ContentRegistry& registry);
    // Costume models by costume number.
    std::vector<platform::Handle<platform::SceneObject>> Costumes;
    std::vector<CostumeData> costumeData;

    void OnEnable() override;

    // Shows only costume `index` and stores it as the worn costume.
    void ActivateCostume(int index);
    // The same without storing (the tutorial's preview).
    void ActivateCostumeForTutorial(int index);
    const CostumeData* Costume(int number) const override;
};

}  // namespace tabby
