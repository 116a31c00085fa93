// The wardrobe panel of the home screen.
#include "costumes/CostumeManager.h"

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/PrefManager.h"
#include "core/SceneLinks.h"
#include "core/SoundBank.h"
#include "costumes/CostumeProgress.h"
#include "platform/content/Registry.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"
#include "platform/ui/UiToggleGroup.h"

#include <algorithm>

namespace tabby {

using platform::SetActive;

namespace {
// Drives the panel from two stored numbers with similar names: SelectCostumeNumber is the costume
// highlighted, SelectedCostumeNumber the one worn. Tapping a toggle runs SelectCostume, which
// shows the preview, sets the voice, refreshes the buttons and stores the highlight.
// ConfirmCostumeSelection then makes an owned highlight the worn costume, while PurchaseCostume
// asks for an advert whose reward adds it to the owned list and selects it again. Costume numbers
// double as indexes into the panel's lists, which may be shorter than the catalogue, so lookups
// check the range first.
constexpr float kFirstVoiceDelay = 1.0f;  // seconds before a looping costume voice first speaks

// Puts the comma before every number but the first, so 0, 2 and 3 give "0,2,3" with none at the
// end; an empty list gives an empty string.
std::string JoinOwned(const std::vector<int>& owned) {
    std::string joined;
    for (int n : owned) {
        if (!joined.empty()) joined += ",";
        joined += std::to_string(n);
    }
    return joined;
}

// Replaces only the first "{0}", three characters long: with 5, "Finish {0} levels to unlock"
// becomes "Finish 5 levels to unlock". A text without the marker comes back unchanged.
std::string FormatFirst(const std::string& format, int value) {
    std::string text = format;
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}
}  // namespace

void CostumeManager::Awake() {
    // The first panel to wake keeps the place; a second one still adopts the run's progress but
    // does not replace it.
    if (!instance) instance = this;
    CostumeProgress::Adopt(costumeData);
}

void CostumeManager::OnDestroy() {
    // Only the panel that holds the place may clear it, or a second panel's end would drop the one
    // still in use.
    if (instance.Get() == this) instance.Reset();
}

void CostumeManager::OnEnablePanel() {
    const int worn = PrefManager::SelectedCostumeNumber();
    for (auto& t : costumeToggles)
        if (auto* toggle = t.Get()) {
            toggle->group = toggleGroup;
            // Set silently, because listeners from the last opening are still attached at this
            // point and would run SelectCostume.
            toggle->SetIsOnWithoutNotify(false);
        }
    if (worn >= 0 && static_cast<size_t>(worn) < costumeToggles.size())
        if (auto* toggle = costumeToggles[static_cast<size_t>(worn)].Get())
            toggle->SetIsOnWithoutNotify(true);
    // Called directly since the toggles were set without notice. It also moves the highlight back
    // to the worn costume, dropping a choice left unconfirmed at the last opening.
    SelectCostume(worn);
    // Bound once per opening, in place of the last opening's: a toggle that ran its choice once per
    // opening would start one more looping voice each time.
    platform::Handle<CostumeManager> self(this);
    for (size_t i = 0; i < costumeToggles.size(); ++i)
        if (auto* toggle = costumeToggles[i].Get()) {
            toggle->onValueChanged.RemoveAllListeners();
            const int index = static_cast<int>(i);
            // Switching toggles reports both the one going off and the one coming on; testing the
            // flag makes only the new choice count. The index is copied, as the loop's variable is
            // gone by the time of a tap.
            toggle->onValueChanged.AddListener([self, index](bool on) {
                if (auto* panel = self.Get(); panel && on) panel->SelectCostume(index);
            });
        }
}

// Changes the highlight, not what is worn. An index outside a list is harmless to it: previews are
// all hidden, and the controller and voice are left alone.
void CostumeManager::SelectCostume(int index) {
    for (size_t i = 0; i < costumeObjects.size(); ++i)
        SetActive(costumeObjects[i], static_cast<int>(i) == index);
    if (auto* preview = missKrumbanim.Get();
        preview && index >= 0 && static_cast<size_t>(index) < CharacterAnimations.size())
        preview->SetController(CharacterAnimations[static_cast<size_t>(index)]);
    if (index >= 0 && static_cast<size_t>(index) < customDataClips.size()) {
        const CharacterCustomData& voice = customDataClips[static_cast<size_t>(index)];
        if (voice.CharactersClips) {
            if (auto* source = audioSource.Get()) source->clip = voice.CharactersClips;
            if (voice.audioinLoop) {
                platform::Handle<CostumeManager> self(this);
                // With the default wait of 5 the voice speaks after 1 second, then at 6, 11 and so
                // on. The floor of 0.1 keeps a zero or negative wait in the content from repeating
                // without a pause.
                InvokeRepeating(
                    [self] {
                        if (auto* panel = self.Get()) panel->PlayAudioForCharacter();
                    },
                    kFirstVoiceDelay, std::max(voice.waitbetweenNextClipToPlay, 0.1f));
            } else {
                CancelInvoke();
            }
        }
    }
    // Entries may be empty here, so only the ones that are set are switched.
    for (size_t i = 0; i < characterObjects.size(); ++i)
        if (characterObjects[i]) SetActive(characterObjects[i], static_cast<int>(i) == index);
    SetButtons(index);
    // ConfirmCostumeSelection, PurchaseCostume and CostumeReward take no number and read the
    // highlight from here.
    PrefManager::SetSelectCostumeNumber(index);
    SoundBank::PlayButtonClick();
}

void CostumeManager::ShowStatuses() {
    // Stops at the shorter list, so spare text fields keep their text. Worn is tested before owned
    // because a worn costume is normally owned as well.
    for (size_t i = 0; i < costumeStatusTexts.size() && i < costumeData.size(); ++i) {
        auto* text = costumeStatusTexts[i].Get();
        if (!text) continue;
        const int n = static_cast<int>(i);
        if (n == PrefManager::SelectedCostumeNumber())
            text->text = "Worn";
        else if (IsCostumePurchased(n))
            text->text = "Owned";
        else
            text->text = "Locked";
    }
}

// Chooses between three states: owned shows Select or the worn mark, buyable shows the purchase
// button, and otherwise the unlock text appears.
void CostumeManager::SetButtons(int index) {
    ShowStatuses();
    const bool owned = IsCostumePurchased(index);
    const bool worn = index == PrefManager::SelectedCostumeNumber();
    if (owned) {
        SetActive(SelectButton, !worn);
        SetActive(SelectedText, worn);
        SetActive(NotAvailableText, false);
        SetActive(PurchaseButton, false);
        return;
    }
    const CostumeData* costume = index >= 0 && static_cast<size_t>(index) < costumeData.size()
                                     ? &costumeData[static_cast<size_t>(index)]
                                     : nullptr;
    // Both conditions must hold. With UnlockOnLevel at 6, six completed levels are not enough
    // until the filler has also filled the costume's bar and set isUnlocked. An index outside the
    // catalogue is never buyable.
    const bool buyable =
        costume && PrefManager::CompletedLevels() >= costume->UnlockOnLevel && costume->isUnlocked;
    if (buyable) {
        SetActive(PurchaseButton, true);
        SetActive(NotAvailableText, false);
    } else {
        if (auto* o = NotAvailableText.Get())
            if (auto* text = o->GetComponent<platform::UiText>())
                text->text = FormatFirst(NotAvailableTextDescription, costume ? costume->UnlockOnLevel : 0);
        SetActive(NotAvailableText, true);
        SetActive(PurchaseButton, false);
    }
    SetActive(SelectButton, false);
    SetActive(SelectedText, false);
}

bool CostumeManager::IsCostumePurchased(int costumeNumber) const {
    const auto owned = PrefManager::OwnedCostumes();
    return std::find(owned.begin(), owned.end(), costumeNumber) != owned.end();
}

// Null when the stored highlight has no catalogue entry, so callers must test it before use.
const CostumeData* CostumeManager::Highlighted() const {
    const int n = PrefManager::SelectCostumeNumber();
    if (n < 0 || static_cast<size_t>(n) >= costumeData.size()) return nullptr;
    return &costumeData[static_cast<size_t>(n)];
}

void CostumeManager::ConfirmCostumeSelection() {
    const int highlighted = PrefManager::SelectCostumeNumber();
    // The old worn number has to be read before SetSelectedCostumeNumber below overwrites it.
    PrefManager::SetPreviousCostumeNumber(PrefManager::SelectedCostumeNumber());
    PrefManager::SetCostumeChanged(true);
    if (const CostumeData* c = Highlighted())
        Constant::LogDesignEvent("MainMenu:CharacterSelectionPanel:" + c->costumeName + ":Select:Tap");
    // A costume that is only highlighted, not owned, never becomes the worn one.
    if (!IsCostumePurchased(highlighted)) return;
    PrefManager::SetSelectedCostumeNumber(highlighted);
    ShowStatuses();
    SetActive(SelectedText, true);
    SetActive(SelectButton, false);
    SetActive(PurchaseButton, false);
}

void CostumeManager::PurchaseCostume() {
    const CostumeData* c = Highlighted();
    if (!c) return;
    Constant::LogDesignEvent("MainMenu:CharacterSelectionPanel:" + c->costumeName + ":rAd:Tap");
    Adverts* ads = Adverts::instance.Get();
    if (!ads) {
        WarnMissing(engine(), "advertising");
        return;
    }
    // With no advert ready this only requests one; the player has to tap again once it has loaded.
    if (!ads->IsRewardedAdReady()) {
        ads->LoadRewardedVideo();
        return;
    }
    platform::Handle<CostumeManager> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (auto* panel = self.Get()) panel->CostumeReward();
        },
        [self] {
            if (auto* panel = self.Get()) panel->OnAdShown();
        },
        "CharacterSelection");
}

void CostumeManager::OnAdShown() {
    if (const CostumeData* c = Highlighted())
        Constant::LogDesignEvent("MainMenu:CharacterSelectionPanel:" + c->costumeName + ":rAd:rAdDisplayed");
}

// The number is read when the reward arrives, so it is the costume highlighted at that moment.
void CostumeManager::CostumeReward() {
    CostumeRewardFillerGP(PrefManager::SelectCostumeNumber());
}

// Ownership is stored before SelectCostume, whose SetButtons then finds the costume owned and
// offers Select. Unlike the filler's reward, this does not put the costume on.
void CostumeManager::CostumeRewardFillerGP(int CostumeNumber) {
    if (CostumeNumber < 0 || static_cast<size_t>(CostumeNumber) >= costumeData.size()) return;
    CostumeData& c = costumeData[static_cast<size_t>(CostumeNumber)];
    c.isPurchased = true;
    CostumeProgress::Remember(c);
    PurchaseCostume(CostumeNumber, static_cast<int>(costumeData.size()));
    SelectCostume(CostumeNumber);
}

// Adding 3 to 0, 1 and 2 stores "0,1,2,3", and with a catalogue of four the count then sets the
// all-owned flag. A number already present is not added twice, though the count is still checked.
void CostumeManager::PurchaseCostume(int costumeNumber, int catalogueSize) {
    std::vector<int> owned = PrefManager::OwnedCostumes();
    if (std::find(owned.begin(), owned.end(), costumeNumber) == owned.end()) {
        owned.push_back(costumeNumber);
        PrefManager::SetPurchaseCostumeNumber(JoinOwned(owned));
    }
    if (static_cast<int>(PrefManager::OwnedCostumes().size()) >= catalogueSize)
        PrefManager::SetIsAllCostumePurchased(true);
}

// The previous number must be stored first, as the second call replaces the value it reads.
// Ownership is not checked, so grant the costume before calling this.
void CostumeManager::Wear(int costumeNumber) {
    PrefManager::SetPreviousCostumeNumber(PrefManager::SelectedCostumeNumber());
    PrefManager::SetSelectedCostumeNumber(costumeNumber);
}

void CostumeManager::DisableCostumeSelectionPanel() {
    SoundBank::PlayButtonClick();
    SetActive(costumeSelectionPanel, false);
}

// Plays whatever clip SelectCostume last put on the source.
void CostumeManager::PlayAudioForCharacter() {
    if (auto* source = audioSource.Get()) source->Play();
}

void CostumeManager::Register(platform::ContentRegistry& registry) {
    using M = CostumeManager;
    // PurchaseCostume has two overloads, and the cast picks the member without arguments for the
    // button. The registered strings are separate from the C++ names, so renaming a member does
    // not rename its entry.
    registry.Register<CostumeManager>("CostumeManager")
        .Field("toggleGroup", &M::toggleGroup)
        .Field("costumeToggles", &M::costumeToggles)
        .Field("costumeObjects", &M::costumeObjects)
        .Field("customDataClips", &M::customDataClips)
        .Field("characterObjects", &M::characterObjects)
        .Field("CharacterAnimations", &M::CharacterAnimations)
        .Field("costumeData", &M::costumeData)
        .Field("SelectButton", &M::SelectButton)
        .Field("SelectedText", &M::SelectedText)
        .Field("PurchaseButton", &M::PurchaseButton)
        .Field("NotAvailableText", &M::NotAvailableText)
        .Field("NotAvailableTextDescription", &M::NotAvailableTextDescription)
        .Field("missKrumbanim", &M::missKrumbanim)
        .Field("audioSource", &M::audioSource)
        .Field("costumeSelectionPanel", &M::costumeSelectionPanel)
        .Field("costumeStatusTexts", &M::costumeStatusTexts)
        .Op("SelectCostume", &M::SelectCostume)
        .Op("ConfirmCostumeSelection", &M::ConfirmCostumeSelection)
        .Op("PurchaseCostume", static_cast<void (M::*)()>(&M::PurchaseCostume))
        .Op("CostumeReward", &M::CostumeReward)
        .Op("CostumeRewardFillerGP", &M::CostumeRewardFillerGP)
        .Op("DisableCostumeSelectionPanel", &M::DisableCostumeSelectionPanel)
        .Op("PlayAudioForCharacter", &M::PlayAudioForCharacter);
}

}  // namespace tabby
