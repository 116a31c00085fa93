// The teacher's debug shortcut: with the debug keys, E spawns an angry emoji over Miss Krumb; a command
// without keys (the window without --debug-keys clears them) does nothing of the sort.
#include "TeacherFixture.h"

#include "platform/input/InputCommand.h"
#include "platform/ui/KeyEvent.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

class TeacherDebugKeys : public TeacherFixture {
  protected:
    int AngryEmojis() {
        int n = 0;
        // Her angry bubbles are drawn from the angry list: the steam or the angry face.
        for (const std::string& line : engine->log().lines()) n += line.find("Emoji over NormalModel") != std::string::npos;
        return n;
    }
};

TEST_F(TeacherDebugKeys, EMakesHerAngryOnlyAsADebugKey) {
    OpenLevel(1);
    RunSeconds(0.5);
    const int before = AngryEmojis();
    ASSERT_FALSE(engine->FindObjectsOfType<platform::KeyEvent>().empty()) << "her model carries the binding";
    platform::InputCommand pick;
    pick.pressed = static_cast<uint32_t>(platform::Button::Pick);  // what E is without the debug keys
    engine->SetInput(pick);
    engine->Tick();
    EXPECT_EQ(AngryEmojis(), before);
    platform::InputCommand key;
    key.keys.push_back("E");
    engine->SetInput(key);
    engine->Tick();
    EXPECT_EQ(AngryEmojis(), before + 1);
}

TEST(DebugKeyNames, TheWindowsNamesAndNoOthers) {
    for (const char* good : {"PageDown", "PageUp", "Home", "E", "7", "Keypad7", "Keypad0", "F1", "F12"})
        EXPECT_TRUE(platform::IsDebugKeyName(good)) << good;
    for (const char* bad : {"", "PgDn", "e", "F13", "F0", "Keypad", "Keypad10", "F1x"})
        EXPECT_FALSE(platform::IsDebugKeyName(bad)) << bad;
}

}  // namespace
