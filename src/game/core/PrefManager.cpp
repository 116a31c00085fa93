// The player's saved progress and choices, on the engine's settings store.
#include "core/PrefManager.h"

#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

#include <cctype>
#include <charconv>

namespace tabby {

namespace {
// Looked up again at each access, so no pointer to a store is kept beyond the engine that owns it.
// Callers must handle nullptr, which means no engine is current.
platform::SettingsStore* Store() {
    platform::Engine* e = platform::Engine::Current();
    return e ? &e->store() : nullptr;
}
// Without an engine the fallback comes back, the same answer as for a key never written.
int ReadInt(const char* key, int fallback) {
    auto* s = Store();
    return s ? s->GetInt(key, fallback) : fallback;
}
// Without an engine the value is dropped silently. SetInt is not followed by Save here; a caller
// that needs the flush calls PrefManager::Save.
void WriteInt(const char* key, int v) {
    if (auto* s = Store()) s->SetInt(key, v);
}
// True only when the stored integer is exactly 1.
bool ReadBool(const char* key, bool fallback) { return ReadInt(key, fallback ? 1 : 0) == 1; }
void WriteBool(const char* key, bool v) { WriteInt(key, v ? 1 : 0); }
}  // namespace

// One line defines both getter and setter, so the two cannot drift apart on the key. Default is
// only handed to the read and never written.
#define TABBY_PREF_INT(Name, Setter, Key, Default) \
    int PrefManager::Name() { return ReadInt(Key, Default); } \
    void PrefManager::Setter(int v) { WriteInt(Key, v); }
// Goes through ReadBool and WriteBool, so a stored 2 reads as false even where Default is true.
#define TABBY_PREF_BOOL(Name, Setter, Key, Default) \
    bool PrefManager::Name() { return ReadBool(Key, Default); } \
    void PrefManager::Setter(bool v) { WriteBool(Key, v); }

// The key strings are what existing saves hold: changing one makes the stored value unreachable
// and the default return. A key need not match its method, as with CurrentLevelProgression here
// and CanShowCutScene further down.
TABBY_PREF_INT(LevelNumber, SetLevelNumber, "levelNumber", 1)
TABBY_PREF_INT(GetCurrentLevelForProgression, SetCurrentLevelForProgression, "CurrentLevelProgression", 1)
TABBY_PREF_INT(CompletedLevels, SetCompletedLevels, "CompletedLevels", 0)
TABBY_PREF_BOOL(IsTutorialLevel, SetIsTutorialLevel, "IsTutorialLevel", false)
TABBY_PREF_BOOL(IsLevelFailed, SetIsLevelFailed, "IsLevelFailed", false)
TABBY_PREF_BOOL(CafeArea, SetCafeArea, "CafeArea", false)

TABBY_PREF_BOOL(FirstGameLaunch, SetFirstGameLaunch, "FirstGameLaunch", true)
TABBY_PREF_BOOL(isFirstTimeAd, SetisFirstTimeAd, "isFirstTimeAd", false)
TABBY_PREF_BOOL(OptimizationMessageGiven, SetOptimizationMessageGiven, "OptimizationMessageGiven", false)

TABBY_PREF_BOOL(TutorialShown, SetTutorialShown, "TutorialShown", false)
TABBY_PREF_BOOL(isObjectiveTutorialShown, SetisObjectiveTutorialShown, "isObjectiveTutorialShown", false)
TABBY_PREF_BOOL(isUITutorialShown, SetisUITutorialShown, "isUITutorialShown", false)
TABBY_PREF_BOOL(isSwipeTutorialShown, SetisSwipeTutorialShown, "isSwipeTutorialShown", false)
TABBY_PREF_BOOL(isTaskTutorialShown, SetisTaskTutorialShown, "isTaskTutorialShown", false)
TABBY_PREF_BOOL(isSlapTutorialShown, SetisSlapTutorialShown, "isSlapTutorialShown", false)
TABBY_PREF_BOOL(isInteractionTutorialShown, SetisInteractionTutorialShown, "isInteractionTutorialShown", false)
TABBY_PREF_BOOL(isInteractionTutorialFirstStep, SetisInteractionTutorialFirstStep, "isInteractionTutorialFirstStep",
                false)
TABBY_PREF_BOOL(isInteractionTutorial2nd, SetisInteractionTutorial2nd, "isInteractionTutorial2nd", false)
TABBY_PREF_BOOL(isInteractionTutorial3rd, SetisInteractionTutorial3rd, "isInteractionTutorial3rd", false)
TABBY_PREF_BOOL(isInteractionTutorialLast, SetisInteractionTutorialLast, "isInteractionTutorialLast", false)
TABBY_PREF_BOOL(isScratchTutorialShown, SetisScratchTutorialShown, "isScratchTutorialShown", false)
TABBY_PREF_BOOL(isTeacherThrowTutorial, SetisTeacherThrowTutorial, "isTeacherThrowTutorial", false)
TABBY_PREF_BOOL(isTeacherThrowTutorialShowing, SetisTeacherThrowTutorialShowing, "isTeacherThrowTutorialShowing",
                false)
TABBY_PREF_BOOL(IsTutorialCostumePanelUsed, SetIsTutorialCostumePanelUsed, "IsTutorialCostumePanelUsed", false)

PrefManager::StoredInt PrefManager::LevelNumberAsStored() {
    StoredInt stored;
    auto* s = Store();
    // The key is tested first because a missing key would also return both fallbacks below and
    // pass for a value that is no number.
    if (!s || !s->HasKey("levelNumber")) return stored;
    stored.present = true;
    // A key held as another type reads as the fallback, whichever it is.
    const int a = s->GetInt("levelNumber", 0);
    // Two reads with different fallbacks tell a real integer from a fallback. A stored 5 reads 5
    // twice and is kept, and so is a stored 0; text under the key reads 0, then 1, and value stays
    // empty.
    if (a == s->GetInt("levelNumber", 1)) stored.value = a;
    return stored;
}

// The one inverted flag: true only when the stored value is 0; the default stored value is 1.
bool PrefManager::IsTutorial() { return ReadInt("IsTutorial", 1) == 0; }
// Must mirror the inverted getter: true is written as 0, so WriteBool would store the opposite.
void PrefManager::SetIsTutorial(bool v) { WriteInt("IsTutorial", v ? 0 : 1); }

// The "0" fallback makes OwnedCostumes return costume 0 for a new player, and also when there is
// no store.
std::string PrefManager::PurchaseCostumeNumber() {
    auto* s = Store();
    return s ? s->GetString("PurchaseCostumeNumber", "0") : "0";
}
void PrefManager::SetPurchaseCostumeNumber(const std::string& v) {
    if (auto* s = Store()) {
        s->SetString("PurchaseCostumeNumber", v);
        // Flushed at once, unlike the other setters, so a purchase does not wait for a later Save.
        s->Save();
    }
}
// Splits the list at commas and keeps the order and any duplicates: "0, 3,x,+5" gives 0, 3 and 5,
// the piece "x" being skipped without an error.
std::vector<int> PrefManager::OwnedCostumes() {
    std::vector<int> owned;
    // The pieces below are views into this copy, so it must stay alive and unchanged through the
    // loop.
    std::string text = PurchaseCostumeNumber();
    size_t start = 0;
    // Equality is allowed so that an empty text or a trailing comma yields one last empty piece,
    // which the parse then drops.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        // For "0,12" the second pass has start 2 and no comma, so the length is 4 - 2 = 2 and the
        // piece is "12".
        std::string_view piece(text.data() + start, (comma == std::string::npos ? text.size() : comma) - start);
        // Like the game's integer parse: surrounding white space and a leading plus sign are allowed.
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) piece.remove_suffix(1);
        // from_chars accepts no plus sign, so it is removed first. The look at the next character
        // keeps "+-3" from turning into -3; a lone "+" stays and fails the parse.
        if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be consumed: "12a" stops at the letter and is dropped. A number too
        // large for int sets an error code and is dropped too.
        if (ec == std::errc() && end == piece.data() + piece.size() && !piece.empty()) owned.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return owned;
}
TABBY_PREF_INT(SelectCostumeNumber, SetSelectCostumeNumber, "SelectCostumeNumber", 0)
TABBY_PREF_INT(SelectedCostumeNumber, SetSelectedCostumeNumber, "SelectedCostumeNumber", 0)
TABBY_PREF_INT(CurrentSelectedCostumeNumber, SetCurrentSelectedCostumeNumber, "CurrentSelectedCostumeNumber", 0)
TABBY_PREF_BOOL(CostumeChanged, SetCostumeChanged, "CostumeChanged", false)
TABBY_PREF_BOOL(IsAllCostumePurchased, SetIsAllCostumePurchased, "IsAllCostumePurchased", false)

TABBY_PREF_BOOL(IsFirstGameLaunch, SetIsFirstGameLaunch, "IsFirstGameLaunch", true)
TABBY_PREF_BOOL(CanShowIntroCutScene, SetCanShowIntroCutScene, "CanShowCutScene", true)
TABBY_PREF_BOOL(ShowFirstTimeNoThanksAd, SetShowFirstTimeNoThanksAd, "ShowFirstTimeNoThanksAd", false)
TABBY_PREF_INT(PreviousCostumeNumber, SetPreviousCostumeNumber, "PreviousCostumeNumber", 0)

#undef TABBY_PREF_INT
#undef TABBY_PREF_BOOL

int PrefManager::GetInt(const std::string& key, int fallback) { return ReadInt(key.c_str(), fallback); }
// Shares the store with the named settings, so a key used above would overwrite that setting.
void PrefManager::SetInt(const std::string& key, int v) { WriteInt(key.c_str(), v); }
void PrefManager::Save() {
    if (auto* s = Store()) s->Save();
}

}  // namespace tabby
