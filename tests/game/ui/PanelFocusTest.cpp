// Every panel of the game by keyboard and pad alone: the arrows (d-pad) move a focus over each of the
// panel's buttons, the frame shows on the focused one, and Confirm presses it.
#include "ScreensFixture.h"

#include "platform/ui/RecordingDrawer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiToggle.h"

#include <set>

using namespace tabby;
using namespace tabby::testing;

namespace {

class PanelFocus : public ScreensFixture {
  public:
    void Press(platform::Button b) {
        platform::InputCommand c;
        c.pressed = c.held = static_cast<uint32_t>(b);
        Tick(c);
    }
    void Tick(platform::InputCommand c = {}) {
        engine->SetInput(std::move(c));
        engine->Tick();
        engine->SetInput({});
    }
    platform::UiSystem& Ui() { return *engine->system<platform::UiSystem>(); }

    // Walks the focus over the panel with every arrow in turn and gives the buttons it rested on; checks
    // that the frame is drawn around each of them.
    std::set<platform::UiSelectable*> Visit(int presses) {
        std::set<platform::UiSelectable*> seen;
        const platform::Button ways[] = {platform::Button::FocusDown, platform::Button::FocusRight,
                                         platform::Button::FocusUp, platform::Button::FocusLeft};
        for (platform::Button way : ways)
            for (int i = 0; i < presses; ++i) {
                Press(way);
                platform::UiSelectable* f = Ui().focused();
                if (!f) continue;
                seen.insert(f);
                platform::RecordingDrawer drawn;
                platform::ui::DrawCanvas(*engine, drawn);
                glm::vec2 middle;
                EXPECT_TRUE(Ui().PointerPointOf(f->gameObject(), middle));
                bool framed = false;
                for (const auto& op : drawn.ops)
                    framed |= op.kind == platform::RecordingDrawer::Kind::StrokeRect &&
                              op.colour == platform::UiSystem::kFocusColour &&
                              op.rect.Contains(middle * engine->system<platform::UiSystem>()->PointerScale());
                EXPECT_TRUE(framed) << f->gameObject().name << " shows its focus";
            }
        return seen;
    }
};

// The controls of a shown panel a player can press: its buttons and its toggles (the wardrobe's cards).
std::set<platform::UiSelectable*> ButtonsOf(platform::SceneObject& panel) {
    std::set<platform::UiSelectable*> out;
    for (auto* b : panel.GetComponentsInChildren<platform::UiButton>())
        if (b->IsInteractable()) out.insert(b);
    for (auto* t : panel.GetComponentsInChildren<platform::UiToggle>())
        if (t->IsInteractable()) out.insert(t);
    return out;
}

TEST_F(PanelFocus, EveryPanelOfThePlayScreenIsPlayedByTheArrowsAndConfirm) {
    struct Case {
        const char* panel;
        platform::Handle<platform::SceneObject> UIManager::*field;
    };
    const Case cases[] = {
        {"pause", &UIManager::pausePanel},     {"settings", &UIManager::settingsPanel},
        {"chapter", &UIManager::chapterPanel}, {"costumes", &UIManager::characterSelectionPanel},
        {"revive", &UIManager::reviveScreen},  {"level complete", &UIManager::levelCompleteCutscene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        PlayLevel();
        // The level's film comes first, its Skip button the one thing to focus.
        Press(platform::Button::FocusDown);
        ASSERT_NE(Ui().focused(), nullptr);
        EXPECT_EQ(Ui().focused()->gameObject().name, "SkipButton");
        Press(platform::Button::Confirm);
        RunSeconds(0.3);
        EXPECT_EQ(Ui().focused(), nullptr) << "the film is gone, and the play screen has no focus";
        platform::SceneObject* panel = (UIManager::instance.Get()->*c.field).Get();
        ASSERT_NE(panel, nullptr);
        panel->SetActive(true);
        Tick();
        const auto buttons = ButtonsOf(*panel);
        ASSERT_FALSE(buttons.empty());
        const auto seen = Visit(static_cast<int>(buttons.size()));
        std::string names;
        for (auto* s : seen)
            names += s->gameObject().name + "<" +
                     (s->gameObject().parent() ? s->gameObject().parent()->name : "") + " ";
        EXPECT_EQ(seen, buttons) << "every button of the panel takes the focus, and nothing under it: "
                                 << names;

        // Confirm presses the one focused: a button clicks; a card of a group is chosen (and stays chosen).
        platform::UiSelectable* focused = Ui().focused();
        ASSERT_NE(focused, nullptr);
        if (auto* toggle = dynamic_cast<platform::UiToggle*>(focused)) {
            Press(platform::Button::Confirm);
            EXPECT_TRUE(toggle->isOn()) << focused->gameObject().name;
            continue;
        }
        int clicks = 0;
        static_cast<platform::UiButton*>(focused)->onClick.AddListener([&] { ++clicks; });
        Press(platform::Button::Confirm);
        EXPECT_EQ(clicks, 1) << focused->gameObject().name;
    }
}

TEST_F(PanelFocus, TheLevelEndPanelsAreToo) {
    for (bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed" : "complete");
        OpenLevelEnd(failed);
        std::set<platform::UiSelectable*> buttons;
        engine->VisitObjects(false, [&](platform::SceneObject& o) {
            if (auto* b = o.GetComponent<platform::UiButton>(); b && b->IsInteractable()) buttons.insert(b);
            return true;
        });
        ASSERT_FALSE(buttons.empty());
        EXPECT_EQ(Visit(static_cast<int>(buttons.size())), buttons);
    }
}

}  // namespace
