// The saved-progress keys: defaults, the 1-and-0 encoding of flags, the inverted tutorial flag, owned costumes.
#include "core/PrefManager.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

using namespace tabby;

namespace {

// Each test makes its own engine, and PrefManager's static calls then work on that engine's store.
// Some tests write raw values under a key and read them through PrefManager; others set through
// PrefManager and look at the raw value. The last test opens the settings file a second time to
// see what has reached the disk.
TEST(PrefManager, AFreshInstallReadsTheDefaultsWithoutWritingAnything) {
    platform::Engine engine;
    EXPECT_EQ(PrefManager::LevelNumber(), 1);
    EXPECT_FALSE(PrefManager::IsTutorialLevel()) << "so the tutorial level is loaded";
    EXPECT_EQ(PrefManager::CompletedLevels(), 0);
    EXPECT_EQ(PrefManager::GetCurrentLevelForProgression(), 1);
    EXPECT_EQ(PrefManager::OwnedCostumes(), std::vector<int>{0});
    EXPECT_EQ(PrefManager::SelectedCostumeNumber(), 0);
    EXPECT_EQ(PrefManager::CurrentSelectedCostumeNumber(), 0);
    EXPECT_TRUE(PrefManager::FirstGameLaunch());
    EXPECT_TRUE(PrefManager::IsFirstGameLaunch());
    EXPECT_TRUE(PrefManager::CanShowIntroCutScene());
    EXPECT_FALSE(PrefManager::isFirstTimeAd());
    EXPECT_FALSE(PrefManager::IsTutorial());
    // Checked after all the reads, so a getter that stored its default would show here.
    EXPECT_FALSE(engine.store().dirty()) << "reading never creates a key";
}

// The getter is held as a plain function pointer, which works because PrefManager's getters are
// static.
struct Stored {
    const char* key;
    int value;
    bool (*read)();
    bool expected;
};

class StoredFlags : public ::testing::TestWithParam<Stored> {};

TEST_P(StoredFlags, ReadTrueOnlyAtExactlyOne) {
    platform::Engine engine;
    // Written straight to the store, since the flag setters store 1 or 0 and could not produce a 2
    // or a -1.
    engine.store().SetInt(GetParam().key, GetParam().value);
    EXPECT_EQ(GetParam().read(), GetParam().expected) << GetParam().key << " = " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Encoding, StoredFlags,
    ::testing::Values(Stored{"IsTutorialLevel", 1, &PrefManager::IsTutorialLevel, true},
                      Stored{"IsTutorialLevel", 2, &PrefManager::IsTutorialLevel, false},
                      Stored{"IsTutorialLevel", -1, &PrefManager::IsTutorialLevel, false},
                      Stored{"FirstGameLaunch", 0, &PrefManager::FirstGameLaunch, false},
                      Stored{"FirstGameLaunch", 2, &PrefManager::FirstGameLaunch, false},
                      Stored{"isSwipeTutorialShown", 1, &PrefManager::isSwipeTutorialShown, true},
                      // The inverted one: true only at 0.
                      Stored{"IsTutorial", 0, &PrefManager::IsTutorial, true},
                      Stored{"IsTutorial", 1, &PrefManager::IsTutorial, false},
                      Stored{"IsTutorial", 2, &PrefManager::IsTutorial, false}));

TEST(PrefManager, FlagsAreStoredAsOneAndZero) {
    platform::Engine engine;
    PrefManager::SetIsLevelFailed(true);
    // The fallback of -5 is neither flag value, so a key that was not written cannot pass for a
    // stored 0.
    EXPECT_EQ(engine.store().GetInt("IsLevelFailed", -5), 1);
    PrefManager::SetIsLevelFailed(false);
    EXPECT_EQ(engine.store().GetInt("IsLevelFailed", -5), 0);
    PrefManager::SetIsTutorial(true);
    // This flag is inverted: setting it true stores 0.
    EXPECT_EQ(engine.store().GetInt("IsTutorial", -5), 0);
    PrefManager::SetCanShowIntroCutScene(false);
    EXPECT_EQ(engine.store().GetInt("CanShowCutScene", -5), 0) << "the property's key differs from its name";
}

struct Owned {
    const char* stored;
    std::vector<int> owned;
};
class OwnedCostumes : public ::testing::TestWithParam<Owned> {};

// The list is saved as comma-separated text and parsed on reading, so a bad piece costs only
// itself and not its neighbours.
TEST_P(OwnedCostumes, KeepOnlyThePiecesThatAreNumbers) {
    platform::Engine engine;
    PrefManager::SetPurchaseCostumeNumber(GetParam().stored);
    EXPECT_EQ(PrefManager::OwnedCostumes(), GetParam().owned) << "\"" << GetParam().stored << "\"";
}

// Spaces and a plus sign are accepted, so " 1 ,+2" gives 1 and 2. "3x" is dropped whole, not read
// as 3, and 99999999999 does not fit an int, so only -1 is left of that pair.
INSTANTIATE_TEST_SUITE_P(Strings, OwnedCostumes,
                         ::testing::Values(Owned{"0,x,3", {0, 3}}, Owned{"", {}}, Owned{"0,1,2,3", {0, 1, 2, 3}},
                                           Owned{",,2,", {2}}, Owned{" 1 ,+2", {1, 2}}, Owned{"3x", {}}, Owned{"-1,99999999999", {-1}}));

TEST(PrefManager, OwnedCostumesAreFlushedToDiskAtOnce) {
    // The process number keeps parallel runs apart, and the folder is emptied so that an older
    // file cannot satisfy the check.
    auto dir = std::filesystem::path(TABBY_TEST_TMP) / ("prefs-flush-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The engine is still alive when the file is read below, so a save made on its destruction
        // cannot be what passes the test.
        platform::Engine engine(platform::EngineOptions{.dataDir = dir});
        PrefManager::SetLevelNumber(5);
        PrefManager::SetPurchaseCostumeNumber("0,2");
        // What another reader of the file sees right now, before any other save.
        platform::SettingsStore disk(dir / "settings.json");
        EXPECT_EQ(disk.GetString("PurchaseCostumeNumber"), "0,2");
    }
}

}  // namespace
