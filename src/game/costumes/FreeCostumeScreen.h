// The costume tutorial's free-costume screen: the second costume of the catalogue offered for a rewarded
// advert, claimed or closed; either way the scratch tutorial follows.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class FreeCostumeScreen : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    int costumeNumber = 1;  // the costume given away
    int catalogueSize = 4;

    void Claim();
    void CostumeReward();
    void OnAdShown();
    void Close();

  private:
    void Leave();
};

}  // namespace tabby
