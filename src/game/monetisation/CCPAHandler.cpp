// The splash items, the stored California privacy choice and the two privacy pop-ups.
#include "monetisation/CCPAHandler.h"

#include "monetisation/UMPConsentManagerAppLovin.h"
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

namespace tabby {

namespace {
void HideLoadingScreen() {
    // Either the consent manager or its screen may be absent, and then there is simply nothing to
    // hide.
    if (auto* consent = UMPConsentManagerAppLovin::Instance.Get())
        if (auto* screen = consent->loadingScreen.Get()) screen->SetActive(false);
}
}  // namespace

// Only the first splash item appears at this point; the others wait for ShowSplashItems. A second
// handler leaves Instance pointing at the first.
void CCPAHandler::Awake() {
    if (!Instance)
        Instance = this;
    else
        engine().Destroy(&gameObject());
    // Even a second handler on its way out shows its own first item, as the splash expects.
    if (!splashItems.empty())
        if (auto* first = splashItems.front().Get()) first->SetActive(true);
}

void CCPAHandler::ShowSplashItems() {
    for (auto& item : splashItems)
        if (auto* o = item.Get()) o->SetActive(true);
    // Emptying the list makes the reveal happen once: a later call, for example through GetConsent
    // after the adverts have started, only hides the loading screen and does not bring back items
    // closed since.
    splashItems.clear();
    HideLoadingScreen();
}

// Either answer moves the splash on, since the value is not read or stored here.
void CCPAHandler::GetConsent(bool /*consent*/) {
    ShowSplashItems();
    HideLoadingScreen();
}

// A pop-up that cannot be created is only logged, so the caller carries on without it.
void CCPAHandler::ShowPopup(const char* resource) {
    if (!engine().content().Instantiate(resource))
        engine().log().Warning(std::string("privacy: the pop-up \"") + resource + "\" could not be placed");
}

void CCPAHandler::ShowCCPAPopup() {
    ShowPopup("Popups/CCPA_Popup");
}
void CCPAHandler::ShowConsentWithdrawPopup() {
    ShowPopup("Popups/ConsentWithdraw_Popup");
}

// Only a stored 1 counts as true. A choice never made reads as the default 0, and both that and a
// missing engine give false.
bool CCPAHandler::CheckCCPAStatus() {
    platform::Engine* e = platform::Engine::Current();
    return e && e->store().GetInt("CCPA", 0) == 1;
}

// The value is stored as given, but anything except 1 reads back as false in CheckCCPAStatus.
void CCPAHandler::SetCCPAStatus(int value) {
    if (platform::Engine* e = platform::Engine::Current()) e->store().SetInt("CCPA", value);
}

void CCPAHandler::Register(platform::ContentRegistry& registry) {
    registry.Register<CCPAHandler>("CCPAHandler")
        .Field("TermsOfServiceUrl", &CCPAHandler::TermsOfServiceUrl)
        .Field("PrivacyPolicyUrl", &CCPAHandler::PrivacyPolicyUrl)
        .Field("splashItems", &CCPAHandler::splashItems)
        .Op("ShowSplashItems", &CCPAHandler::ShowSplashItems)
        .Op("GetConsent", &CCPAHandler::GetConsent)
        .Op("ShowCCPAPopup", &CCPAHandler::ShowCCPAPopup)
        .Op("ShowConsentWithdrawPopup", &CCPAHandler::ShowConsentWithdrawPopup)
        .Op("SetCCPAStatus", &CCPAHandler::SetCCPAStatusOp);
}

}  // namespace tabby
