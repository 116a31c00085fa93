// The play screen's top band at every window size, portrait and landscape: the objective line is never
// under a corner button and stays on screen; the prompt line, the prank toasts and the guide dog's bubble
// stack below it, on screen too.
#include "ScreensFixture.h"

#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"
#include "ui/BullDogInstructions.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

class HudPlacement : public ScreensFixture {};

bool Overlap(const platform::CanvasRect& a, const platform::CanvasRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(HudPlacement, TheObjectiveLineIsNeverCoveredAndWhatComesBelowItStacksUnderItAtEveryWindowSize) {
    // clang-format off
    const glm::ivec2 windows[] = {
        {480, 640}, {480, 700}, {640, 480}, {700, 480}, {720, 1280}, {1080, 1920},
        {1280, 720}, {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {2160, 3840},
    };
    // clang-format on
    PlayLevel(1);
    UIManager& ui = *UIManager::instance.Get();
    // Everything that can share the top band, shown at once.
    ui.TutorialObjective(true, "Go back to the microwave.");
    ui.customHintToast->SetActive(true);
    auto* dog = GuideDog::instance.As<BullDogInstructions>().Get();
    ASSERT_NE(dog, nullptr);
    dog->ShowInstructionIndefinetly("Scratch Miss Krumb by using scratch button!");
    platform::SceneObject* bubble = dog->ChatBubbleParent->GetChild(0);
    ASSERT_NE(bubble, nullptr);
    platform::UiSystem& system = *engine->system<platform::UiSystem>();

    for (const glm::ivec2& w : windows) {
        SCOPED_TRACE(::testing::Message() << w.x << "x" << w.y);
        system.SetScreenSize(w.x, w.y);
        RunSeconds(2.5);  // the bubble grows in
        const platform::UiLayout& layout = system.Layout();
        auto box = [&](platform::SceneObject* o) {
            int node = layout.NodeOf(*o);
            EXPECT_GE(node, 0) << o->name << " is laid out";
            return node >= 0 ? layout.nodes()[node].box : platform::CanvasRect{};
        };
        const platform::CanvasRect screen{{0.0f, 0.0f}, glm::vec2(w)};
        auto onScreen = [&](const platform::CanvasRect& r) {
            return r.min.x >= screen.min.x - 0.5f && r.max.x <= screen.max.x + 0.5f && r.min.y >= 0.0f &&
                   r.max.y <= screen.max.y + 0.5f;
        };
        const platform::CanvasRect line = box(&ui.mainObjective->gameObject());
        EXPECT_TRUE(onScreen(line));
        for (platform::SceneObject* corner : {ui.pauseButton.Get(), ui.hintButton.Get()})
            EXPECT_FALSE(Overlap(line, box(corner))) << corner->name << " covers the objective";
        for (platform::SceneObject* under : {ui.tutorialObjective.Get(), ui.customHintToast.Get(), bubble}) {
            const platform::CanvasRect r = box(under);
            EXPECT_GE(r.min.y, line.max.y) << under->name << " is below the objective line";
            EXPECT_TRUE(onScreen(r)) << under->name;
            for (platform::SceneObject* corner : {ui.pauseButton.Get(), ui.hintButton.Get()})
                EXPECT_FALSE(Overlap(r, box(corner))) << under->name << " under " << corner->name;
        }
    }
}

}  // namespace
