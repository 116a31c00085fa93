// The screen manager's power-up offers: every 60 s of play a full-screen panel offers the disco ball or the
// bee hive for a rewarded advert, and the advert buttons over the two items in the school do the same. The
// screen manager keeps their named operations and fields and forwards them here; the countdown and the
// close's steps are its routines and die with it.
#pragma once

#include "core/GameLayer.h"
#include "core/GameTypes.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace tabby {

class UIManager;

class UIManagerPowerUps {
  public:
    static void StartVGPCounter(UIManager& ui);
    static void EnableVGP(UIManager& ui);
    // The panel's advert button (inWorld false) or the button over the item (true).
    static void GetAfterRad(UIManager& ui, PickableTypes kind, bool inWorld);
    static void RewardUser(UIManager& ui, PickableTypes kind, bool inWorld);
    static void Close(UIManager& ui, PickableTypes kind);

  private:
    static platform::Routine Countdown(platform::Handle<UIManager> ui);
    static platform::Routine CloseSteps(platform::Handle<UIManager> ui, PickableTypes kind);
};

}  // namespace tabby
