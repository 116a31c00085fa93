// The privacy pop-ups' buttons.
#include "monetisation/PrivacyPopup.h"

#include "core/Constant.h"
#include "monetisation/CCPAHandler.h"
#include "monetisation/UMPConsentManagerAppLovin.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

namespace tabby {

// Carries out the button pressed on a privacy pop-up and then removes the pop-up. The two
// California choices store 1 or 0 through CCPAHandler, while a withdrawal goes to the consent
// manager; each acts before calling Close, because Close destroys the canvas this component sits
// on.
void PrivacyPopup::OptOut() {
    CCPAHandler::SetCCPAStatus(1);
    Close();
}

void PrivacyPopup::Allow() {
    CCPAHandler::SetCCPAStatus(0);
    Close();
}

void PrivacyPopup::Withdraw() {
    // With no consent manager alive the request is skipped, yet the pop-up still closes.
    if (auto* consent = UMPConsentManagerAppLovin::Instance.Get()) consent->WihtdrawConsent(nullptr);
    Close();
}

void PrivacyPopup::Close() {
    // The pop-up is its own canvas at the scene's root: it goes whole.
    platform::SceneObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine().Destroy(root);
}

void PrivacyPopup::Register(platform::ContentRegistry& registry) {
    registry.Register<PrivacyPopup>("PrivacyPopup")
        .Op("OptOut", &PrivacyPopup::OptOut)
        .Op("Allow", &PrivacyPopup::Allow)
        .Op("Withdraw", &PrivacyPopup::Withdraw)
        .Op("Close", &PrivacyPopup::Close);
}

}  // namespace tabby
