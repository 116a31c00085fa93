// The player's saved progress, tutorial flags and costume choices: every key, type, default and encoding
// of the game's settings file, read and written at the moment of use, never cached.
#pragma once

#include "core/GameLayer.h"

#include <optional>
#include <string>
#include <vector>

namespace tabby {

// Booleans are stored as 1 and 0 and read true only at exactly 1 ("IsTutorial" reads true only at 0).
// A key never written reads as its default; reading never creates a key.
struct PrefManager {
    // Level progress. The level number is read once a gameplay scene, by the level loader, from what is
    // stored as it is: not present, a number, or something else under the key.
    struct StoredInt {
        bool present = false;
        std::optional<int> value;  // empty when the key holds no integer
    };
    static StoredInt LevelNumberAsStored();
    static int LevelNumber();
    static void SetLevelNumber(int v);
    static int GetCurrentLevelForProgression();
    static void SetCurrentLevelForProgression(int v);
    static int CompletedLevels();
    static void SetCompletedLevels(int v);
    static bool IsTutorialLevel();
    static void SetIsTutorialLevel(bool v);
    static bool IsLevelFailed();
    static void SetIsLevelFailed(bool v);
    static bool CafeArea();
    static void SetCafeArea(bool v);

    // First launch and adverts.
    static bool FirstGameLaunch();
    static void SetFirstGameLaunch(bool v);
    static bool isFirstTimeAd();
    static void SetisFirstTimeAd(bool v);
    static bool OptimizationMessageGiven();
    static void SetOptimizationMessageGiven(bool v);

    // Tutorial flags.
    static bool TutorialShown();
    static void SetTutorialShown(bool v);
    static bool isObjectiveTutorialShown();
    static void SetisObjectiveTutorialShown(bool v);
    static bool isUITutorialShown();
    static void SetisUITutorialShown(bool v);
    static bool isSwipeTutorialShown();
    static void SetisSwipeTutorialShown(bool v);
    static bool isTaskTutorialShown();
    static void SetisTaskTutorialShown(bool v);
    static bool isSlapTutorialShown();
    static void SetisSlapTutorialShown(bool v);
    static bool isInteractionTutorialShown();
    static void SetisInteractionTutorialShown(bool v);
    static bool isInteractionTutorialFirstStep();
    static void SetisInteractionTutorialFirstStep(bool v);
    static bool isInteractionTutorial2nd();
    static void SetisInteractionTutorial2nd(bool v);
    static bool isInteractionTutorial3rd();
    static void SetisInteractionTutorial3rd(bool v);
    static bool isInteractionTutorialLast();
    static void SetisInteractionTutorialLast(bool v);
    static bool isScratchTutorialShown();
    static void SetisScratchTutorialShown(bool v);
    static bool isTeacherThrowTutorial();
    static void SetisTeacherThrowTutorial(bool v);
    static bool isTeacherThrowTutorialShowing();
    static void SetisTeacherThrowTutorialShowing(bool v);
    static bool IsTutorialCostumePanelUsed();
    static void SetIsTutorialCostumePanelUsed(bool v);
    static bool IsTutorial();
    static void SetIsTutorial(bool v);

    // Costumes.
    static std::string PurchaseCostumeNumber();
    static void SetPurchaseCostumeNumber(const std::string& v);  // also flushes the store
    // The owned costumes: the pieces of PurchaseCostumeNumber that parse as integers.
    static std::vector<int> OwnedCostumes();
    static int SelectCostumeNumber();
    static void SetSelectCostumeNumber(int v);
    static int SelectedCostumeNumber();
    static void SetSelectedCostumeNumber(int v);
    static int CurrentSelectedCostumeNumber();
    static void SetCurrentSelectedCostumeNumber(int v);
    static bool CostumeChanged();
    static void SetCostumeChanged(bool v);
    static bool IsAllCostumePurchased();
    static void SetIsAllCostumePurchased(bool v);

    // Written, never read back by the game.
    static bool IsFirstGameLaunch();
    static void SetIsFirstGameLaunch(bool v);
    static bool CanShowIntroCutScene();
    static void SetCanShowIntroCutScene(bool v);
    static bool ShowFirstTimeNoThanksAd();
    static void SetShowFirstTimeNoThanksAd(bool v);
    static int PreviousCostumeNumber();
    static void SetPreviousCostumeNumber(int v);

    // The privacy handler and the attribution start-up read and write these keys directly.
    static int GetInt(const std::string& key, int fallback);
    static void SetInt(const std::string& key, int v);
    static void Save();
};

}  // namespace tabby
