// The wardrobe panel of the home screen: the four costumes shown owned, locked or worn, the one picked
// highlighted, its Select, its purchase for a rewarded advert, and the rewards that grant costumes.
#pragma once

#include "core/GameLayer.h"
#include "core/Wardrobe.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentValues.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
class UiText;
class UiToggle;
class UiToggleGroup;
}  // namespace platform

namespace tabby {

// The voice of a costume on show in the panel.
struct CharacterCustomData {
    bool audioinLoop = false;
    float waitbetweenNextClipToPlay = 5.0f;  // seconds between two lines while it loops
    platform::AudioClipPtr CharactersClips;
};

class CostumeManager : public CostumeStore {
  public:
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    static void Register(platform::ContentRegistry& registry);

    platform::Handle<platform::UiToggleGroup> toggleGroup;
    std::vector<platform::Handle<platform::UiToggle>> costumeToggles;  // one per costume number
    std::vector<ObjectHandle> costumeObjects;                          // the previews, one per costume
    std::vector<CharacterCustomData> customDataClips;
    std::vector<ObjectHandle> characterObjects;    // further per-costume objects; entries may be empty
    std::vector<std::string> CharacterAnimations;  // the preview's controller per costume
    std::vector<CostumeData> costumeData;          // the catalogue
    ObjectHandle SelectButton, SelectedText, PurchaseButton, NotAvailableText;
    std::string NotAvailableTextDescription = "Finish {0} levels to unlock";
    platform::Handle<platform::Animator> missKrumbanim;
    platform::Handle<platform::AudioSource> audioSource;
    ObjectHandle costumeSelectionPanel;
    // Each costume's card line: worn, owned or what unlocks it.
    std::vector<platform::Handle<platform::UiText>> costumeStatusTexts;

    void Awake() override;
    void OnDestroy() override;

    void OnEnablePanel() override;
    void SelectCostume(int index);
    bool IsCostumePurchased(int costumeNumber) const;
    void ConfirmCostumeSelection();
    // The buy button: reports the tap and asks for the rewarded advert whose reward is CostumeReward.
    void PurchaseCostume();
    void OnAdShown();
    void OnAdNotShown() {}
    void CostumeReward();
    void CostumeRewardFillerGP(int CostumeNumber);
    // Appends the costume to the owned ones (once); owning them all sets "IsAllCostumePurchased".
    static void PurchaseCostume(int costumeNumber, int catalogueSize);
    // The worn costume from the next level on.
    static void Wear(int costumeNumber);
    void DisableCostumeSelectionPanel();
    void PlayAudioForCharacter() override;

    // The loaded panel, for the costume screens of the same scene.
    static inline platform::Handle<CostumeManager> instance;

  private:
    const CostumeData* Highlighted() const;
    void SetButtons(int index);
    void ShowStatuses();
};

}  // namespace tabby

namespace platform {
template <>
struct StructFields<tabby::CharacterCustomData> {
    static void Describe(StructReader<tabby::CharacterCustomData>& r) {
        r.Field("audioinLoop", &tabby::CharacterCustomData::audioinLoop)
            .Field("waitbetweenNextClipToPlay", &tabby::CharacterCustomData::waitbetweenNextClipToPlay)
            .Field("CharactersClips", &tabby::CharacterCustomData::CharactersClips);
    }
};
}  // namespace platform
