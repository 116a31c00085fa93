// The costume unlock filler on the level-complete screen: each completed level fills the next costume not
// yet owned by half, with its bar's animation; a full bar offers the costume for a claim (a rewarded
// advert), and the claimed costume is worn from the next level on.
#pragma once

#include "core/GameLayer.h"
#include "core/Wardrobe.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
class UiImage;
class UiText;
}  // namespace platform

namespace tabby {

class CostumeFillerManager : public platform::Component {
  public:
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    static void Register(platform::ContentRegistry& registry);

    std::vector<CostumeData> costumeData;  // the catalogue
    // The costume's picture on the bar, one per costume number (shown alone), beside the catalogue's sprites.
    std::vector<ObjectHandle> costumePictures;
    platform::Handle<platform::UiImage> costumeFillUI, costumeBgUI, progressBar;
    platform::Handle<platform::UiText> progressText;
    ObjectHandle rewardButton, continueButton, noThanksButton, celebrations;
    ObjectHandle adNotAvailable;  // "Ad Not Available.. Try Again!", shown for a moment
    platform::Handle<platform::AudioSource> audioSource;
    platform::AudioClipPtr ProgressBarSound, ClaimSound;
    float fillSpeed = 0.3f;  // bar per second

    // Run time: the costume on the bar (its number, -1 for none) and the owned ones at the screen's start.
    int selectedCostume = -1;
    std::vector<int> purchasedCostumes;

    void Awake() override;
    void OnEnable() override;

    // The costume the next completed level fills; -1 without a catalogue.
    int GetFirstUnpurchasedCostume();
    void LevelCompleted();
    // The claim button: the rewarded advert, whose reward grants and puts on the costume.
    void ClaimCostume();
    void CostumeReward();
    void OnCostumeAdShown();
    void NoThanks();
    // The bar is still counting up.
    bool IsFilling() const { return filling_; }

  private:
    platform::Routine FillAnimation(float target);
    void ShowTarget(const CostumeData& c);
    CostumeData* Selected();
    bool filling_ = false;
    platform::DelayedCall hideNotice_;
};

}  // namespace tabby
