// The local consent service: requests are noted and never answered, so start-up never waits.
#include "platform/services/Consent.h"

#include "platform/services/Services.h"

namespace platform {

void LocalConsent::Request(std::function<void(int)> /*answer*/) {
    ++requests_;
    debug_.Info("consent: requested; no consent form on this device, nothing to wait for");
}

void LocalConsent::LoadForm() {
    debug_.Info("consent: no consent form on this device");
}

}  // namespace platform
