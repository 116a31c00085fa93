// The two privacy pop-ups' buttons: the California choice (sell or share nothing, or allow it) and the
// withdrawal of advertising consent; each closes its pop-up.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class PrivacyPopup : public platform::Component {
  public:
    // The stored California choice: 1 asks that nothing be sold or shared.
    void OptOut();
    void Allow();
    // Hands the withdrawal to the consent manager (the consent service answers, or not, on its own).
    void Withdraw();
    void Close();

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
