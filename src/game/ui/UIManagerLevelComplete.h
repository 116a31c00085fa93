// The screen manager's level-complete sequence: the HUD away, then 2.5 s later the win sound, the progress
// stored and the level-end scene; the filler screen's continue and its advert. The screen manager keeps
// their operations and forwards them here; the delayed step belongs to it.
#pragma once

#include "core/GameLayer.h"

#include <string>

namespace tabby {

class UIManager;

class UIManagerLevelComplete {
  public:
    static void ShowLevelCompletePanel(UIManager& ui);
    static void ShowLevelCompleteWithDelay(UIManager& ui);
    static void FillerScreenContinuePressed(UIManager& ui);
    static void EnableLevelCompleteCutscene(UIManager& ui);
    // The filler screen's advert was displayed for the costume of that name.
    static void OnCostumeAdShown(const std::string& costumeName);
};

}  // namespace tabby
