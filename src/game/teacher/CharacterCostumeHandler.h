// The teacher's wardrobe on her model: the costume catalogue (which look, animation set and voice each
// costume number means) and the one costume model shown.
#pragma once

#include "core/GameLayer.h"

#include "platform/anim/AnimatorOverride.h"
#include "platform/content/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace tabby {

enum class CoustumeTypes { DefaultMissKrumb = 0, Bunny = 1, CowGirl = 2, TiktokGranny = 3 };

// One entry of the costume catalogue; its index in the catalogue is the costume number everywhere.
struct CostumeData {
    CoustumeTypes coustumeType = CoustumeTypes::DefaultMissKrumb;
    std::string costumeName;  // the name analytics events use
    int costumeNumber = 0;
    platform::AnimatorOverrideRef animatorOverride;  // her reactions in this costume
    float fillAmount = 0.0f;                         // unlock filler progress, 0..1
    float chaseTime = 8.0f;                          // carried, not read
    int UnlockOnLevel = 0;                           // completed levels before it may be bought
    bool isUnlocked = false;
    bool isPurchased = false;
};

class CharacterCostumeHandler : public platform::Component {
  public:
    // Costume models by costume number.
    std::vector<platform::Handle<platform::SceneObject>> Costumes;
    std::vector<CostumeData> costumeData;

    void OnEnable() override;

    // Shows only costume `index` and stores it as the worn costume.
    void ActivateCostume(int index);
    // The same without storing (the tutorial's preview).
    void ActivateCostumeForTutorial(int index);
    // The catalogue entry of a costume number, or nullptr when there is none.
    const CostumeData* Costume(int number) const;
};

}  // namespace tabby

namespace platform {
template <>
struct EnumNames<tabby::CoustumeTypes> {
    using E = tabby::CoustumeTypes;
    static constexpr std::array<std::pair<std::string_view, E>, 4> values{{
        {"DefaultMissKrumb", E::DefaultMissKrumb},
        {"Bunny", E::Bunny},
        {"CowGirl", E::CowGirl},
        {"TiktokGranny", E::TiktokGranny},
    }};
};

template <>
struct StructFields<tabby::CostumeData> {
    static void Describe(StructReader<tabby::CostumeData>& r) {
        using D = tabby::CostumeData;
        r.Field("coustumeType", &D::coustumeType)
            .Field("costumeName", &D::costumeName)
            .Field("costumeNumber", &D::costumeNumber)
            .Field("animatorOverride", &D::animatorOverride)
            .Field("fillAmount", &D::fillAmount)
            .Field("chaseTime", &D::chaseTime)
            .Field("UnlockOnLevel", &D::UnlockOnLevel)
            .Field("isUnlocked", &D::isUnlocked)
            .Field("isPurchased", &D::isPurchased);
    }
};
}  // namespace platform
