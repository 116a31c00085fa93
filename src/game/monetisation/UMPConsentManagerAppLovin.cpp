// The consent manager: survives scene loads, asks for consent without waiting, relays answers per frame.
#include "monetisation/UMPConsentManagerAppLovin.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

// Keeps the first consent manager across scene loads, destroys later copies, and passes consent
// answers to listeners from Update. An answer is handed over as a value in _consentValue plus one
// of two flags; the next Update lowers the flag, calls the matching listeners and sets the value
// back to -1.
void UMPConsentManagerAppLovin::Awake() {
    if (Instance) {
        engine().Destroy(&gameObject());
        return;
    }
    engine().DontDestroyOnLoad(&gameObject());
    Instance = this;
}

void UMPConsentManagerAppLovin::Update() {
    if (canInvokeCallback) {
        canInvokeCallback = false;
        // A value of -1 means no answer, so nobody is called. The loop runs over a copy, so a
        // listener may change consentCallback while being called.
        if (_consentValue != -1)
            for (auto listeners = consentCallback; auto& l : listeners)
                if (l) l(_consentValue);
        _consentValue = -1;
    }
    if (canInvokeWithdrawCallback) {
        canInvokeWithdrawCallback = false;
        // Moving the list out makes these listeners one-shot; one that registers again during its
        // call waits for the next withdrawal answer.
        auto listeners = std::move(consentUpdatedCallback);
        consentUpdatedCallback.clear();
        if (_consentValue != -1)
            for (auto& l : listeners)
                if (l) l(_consentValue);
        _consentValue = -1;
    }
}

void UMPConsentManagerAppLovin::GetConsent() {
    engine().log().Info("QX >> GetConsent");
    engine().services().consent().Request({});
}

void UMPConsentManagerAppLovin::LoadConsentForm() {
    engine().log().Info("QX >> LoadConsentForm");
    engine().services().consent().LoadForm();
}

// Only logs: the callback is neither called nor kept.
void UMPConsentManagerAppLovin::WihtdrawConsent(std::function<void(int)> /*callback*/) {
    engine().log().Info("consent: withdrawing needs a consent form; this device has none");
}

void UMPConsentManagerAppLovin::Register(platform::ContentRegistry& registry) {
    registry.Register<UMPConsentManagerAppLovin>("UMPConsentManagerAppLovin")
        .Field("loadingScreen", &UMPConsentManagerAppLovin::loadingScreen)
        .Op("GetConsent", &UMPConsentManagerAppLovin::GetConsent)
        .Op("LoadConsentForm", &UMPConsentManagerAppLovin::LoadConsentForm);
}

}  // namespace tabby
