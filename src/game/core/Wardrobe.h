// The teacher's costumes as the rest of the game sees them: the catalogue record (which look, animation set
// and voice each costume number means), the wardrobe on her model that answers for the worn costume, and the
// store panel the screens open. The costumes subsystem implements them.
#pragma once

#include "core/GameLayer.h"

#include "platform/anim/AnimatorOverride.h"
#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"

#include <string>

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
    std::string costumeFillImage, costumeFillImageBG;  // the filler bar's picture and background sprites
};

// The wardrobe on the teacher's model.
class Wardrobe : public platform::Component {
  public:
    // The catalogue entry of a costume number, or nullptr when there is none.
    virtual const CostumeData* Costume(int number) const = 0;
};

// The costume store panel of the main menu: it fills itself in each time it opens, and speaks with the
// voice of the costume on show.
class CostumeStore : public platform::Component {
  public:
    virtual void OnEnablePanel() = 0;
    virtual void PlayAudioForCharacter() = 0;
};

// The short show at a level's start that changes her outfit to the one chosen in the wardrobe; it sets
// "CurrentSelectedCostumeNumber" when the change is made, so the film's end waits for it while it exists.
class CostumeChangeShow : public platform::Component {
  public:
    virtual void PlayAudio() = 0;
};

}  // namespace tabby

namespace platform {
class ContentRegistry;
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
            .Field("isPurchased", &D::isPurchased)
            .Field("costumeFillImage", &D::costumeFillImage)
            .Field("costumeFillImageBG", &D::costumeFillImageBG);
    }
};
}  // namespace platform
