// The gameplay HUD: pause and resume, the prank props' toasts, the objective line and its task-done
// feedback, and the settings panel's volume sliders.
#include "ScreensFixture.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/TaskProtocol.h"
#include "core/Tasks.h"
#include "player/PickableItemNew.h"
#include "player/FlyingInventoryManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Activation.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "ui/FadeGraphic.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// One tick at sixty a second. Waits are shortened or stretched by it so that a check falls clearly
// before or after a timed change.
constexpr double kTick = 1.0 / 60;

// Inside this namespace the fixture's name hides the game's own Hud class, so the joint test
// further down has to write tabby::Hud.
class Hud : public ScreensFixture {};

TEST_F(Hud, PauseStopsGameTimeAndToastsAndResumingHidesThePanelATenthOfASecondLater) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    ui->ShowToastMicrowave();
    RunSeconds(0.2);
    // The fade in takes 0.5 s, so 0.2 s brings the alpha to about 0.4. The pause therefore lands
    // in the middle of the fade, where a toast that kept running would show.
    ASSERT_GT(GroupAlpha("Canvas/MicrowaveToast"), 0.2f);

    // The tick of the tap still runs at full speed; the pause holds from the next one.
    Tap("Canvas/HUD/PauseButton");
    // Read after the tap, because the tap's own tick still moves the fade. A value taken before it
    // would differ from the frozen one.
    float toastAlpha = GroupAlpha("Canvas/MicrowaveToast");
    EXPECT_TRUE(ui->isGamePaused);
    EXPECT_TRUE(Active("Canvas/PausePanel"));
    EXPECT_EQ(engine->clock().timeScale(), 0.0f);
    EXPECT_TRUE(HasEvent("Gameplay:Pause:Tap"));
    double gameTime = engine->clock().time();
    // These seconds are counted in ticks that really run; the zero time scale is what keeps the
    // clock and the toast where they were.
    RunSeconds(3.0);
    EXPECT_EQ(engine->clock().time(), gameTime) << "game time stands still while paused";
    EXPECT_EQ(GroupAlpha("Canvas/MicrowaveToast"), toastAlpha) << "the toast waits with the game";
    EXPECT_TRUE(Active("Canvas/MicrowaveToast"));

    Tap("Canvas/PausePanel/Panel/ResumeButton");
    EXPECT_FALSE(ui->isGamePaused);
    EXPECT_EQ(engine->clock().timeScale(), 1.0f);
    EXPECT_TRUE(HasEvent("Gameplay:Resume:Tap"));
    // 0.1 s is six ticks: four pass here with the panel still up, and the two after the check
    // bring the delay to its end.
    RunSeconds(0.1 - 2 * kTick);
    EXPECT_TRUE(Active("Canvas/PausePanel")) << "the panel stays for 0.1 s";
    RunSeconds(2 * kTick);
    EXPECT_FALSE(Active("Canvas/PausePanel"));
    // The toast has now had about 0.4 s of game time, so its alpha is near 0.8 and still well
    // short of its fade out.
    RunSeconds(0.1);
    EXPECT_GT(GroupAlpha("Canvas/MicrowaveToast"), toastAlpha) << "the toast goes on after the pause";
}

TEST_F(Hud, EscapeOrStartPausesAndResumesAndBackClosesThePanel) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    // Holds the button for a single tick and then clears the input, so a second press of the same
    // button counts as new and not as a key still held.
    auto press = [&](platform::Button b) {
        platform::InputCommand c;
        c.pressed = c.held = static_cast<uint32_t>(b);
        engine->SetInput(std::move(c));
        engine->Tick();
        engine->SetInput({});
    };
    press(platform::Button::Pause);
    EXPECT_TRUE(ui->isGamePaused);
    EXPECT_TRUE(Active("Canvas/PausePanel"));
    EXPECT_TRUE(HasEvent("Gameplay:Pause:Tap"));
    press(platform::Button::Pause);
    EXPECT_FALSE(ui->isGamePaused) << "the panel's Resume is on top of the HUD's pause button";
    // Outlasts the 0.1 s the panel stays up after a resume, so the next pause starts from a closed
    // panel.
    RunSeconds(0.2);
    EXPECT_FALSE(Active("Canvas/PausePanel"));

    press(platform::Button::Pause);
    press(platform::Button::Back);
    EXPECT_FALSE(ui->isGamePaused) << "Back resumes too";
}

TEST_F(Hud, ASecondToastTakesTheFirstOnesPlaceAndRunsItsOwnFullCycle) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    ui->ShowToastMicrowave();
    RunSeconds(0.3);
    float stoppedAt = GroupAlpha("Canvas/MicrowaveToast");
    // 0.3 s of a 0.5 s fade gives 0.6. One tick moves the alpha by about 0.033, so the tolerance
    // allows for being a tick early or late.
    EXPECT_NEAR(stoppedAt, 0.6f, 0.05f) << "a linear fade in over 0.5 s";

    ui->ShowToastWaterSlide();
    ASSERT_TRUE(ui->toastCoroutine.IsRunning());
    struct Step {
        double at;  // seconds since the second toast started
        bool shown;
        float alpha;
    };
    // The fade in ends at 0.5 s and the fade out runs from 1.75 s to 2.25 s, so at 2.0 s the alpha
    // is (2.25 - 2.0) / 0.5 = 0.5. One tick before the end it is about 0.033, which passes as
    // zero, and the object is still switched on.
    const Step timeline[] = {
        {0.25, true, 0.5f}, {0.5, true, 1.0f},          {1.5, true, 1.0f},
        {2.0, true, 0.5f},  {2.25 - kTick, true, 0.0f}, {2.25, false, 0.0f},
    };
    double now = 0;
    for (const Step& step : timeline) {
        // The table holds times since the toast began while RunSeconds takes a duration, so the
        // time already run is subtracted: the step from 0.5 to 1.5 runs 1.0 s.
        RunSeconds(step.at - now);
        now = step.at;
        SCOPED_TRACE(step.at);
        EXPECT_EQ(Active("Canvas/WaterSlideToast"), step.shown);
        EXPECT_NEAR(GroupAlpha("Canvas/WaterSlideToast"), step.alpha, 0.05f);
        EXPECT_FALSE(Active("Canvas/MicrowaveToast")) << "the stopped toast gives way at once";
    }
    EXPECT_FALSE(ui->toastCoroutine.IsRunning());
}

TEST_F(Hud, ObjectiveLineShowsTheCurrentTaskWithDoneAndTarget) {
    // The formatting needs no running level, so it is checked before one is loaded. An empty
    // description still leaves the space in front of the bracket.
    EXPECT_EQ(TaskProtocol::ObjectiveLine("Break vases, mugs and pots", 1, 3),
              "Break vases, mugs and pots (1/3)");
    EXPECT_EQ(TaskProtocol::ObjectiveLine("", 0, 2), " (0/2)");

    PlayLevel(1);
    auto* loader = LevelManager::Instance.Get();
    ASSERT_TRUE(loader && loader->currentLevel);
    const Tasks* task = loader->currentLevel->CurrentTask();
    ASSERT_NE(task, nullptr);
    // The numbers come from the caller and the wording from the level's current task, so 1 and 3
    // must show as (1/3) whatever the task's real progress is.
    UIManager::instance->UpdateTaskText(1, 3);
    auto* text = UIManager::instance->objectiveText.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, task->taskDescription + " (1/3)");
}

TEST_F(Hud, ATaskDoneFadesTheLineOutOverASecondAndBringsItBackAfterOnePointOne) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    auto* text = ui->objectiveText.Get();
    auto* image = ui->mainObjective.Get();
    ASSERT_TRUE(text && image);
    // Kept without the alpha, which the fade is about to change, so that the colour can be
    // compared once the line is back.
    glm::vec3 textColour = glm::vec3(text->color);
    ui->ObjectiveCompletedUI();
    EXPECT_TRUE(Active("Canvas/HUD/ObjectiveOverlay/Tick"));
    RunSeconds(0.5);
    EXPECT_NEAR(text->alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(image->alpha(), 0.5f, 0.05f);
    // The extra tick carries the fade past its full second, which lets the alpha be compared with
    // exactly zero.
    RunSeconds(0.5 + kTick);
    EXPECT_EQ(text->alpha(), 0.0f);
    EXPECT_EQ(image->alpha(), 0.0f);
    EXPECT_EQ(text->gameObject().GetComponent<FadeGraphic>(), nullptr) << "the fader removes itself";
    EXPECT_FALSE(Active("Canvas/HUD/ObjectiveOverlay/ObjectiveCompleted"));
    // Brings the time since the call to just over 1.1 s, when the line returns at full alpha in
    // one go and not through a second fade.
    RunSeconds(0.1);
    EXPECT_TRUE(Active("Canvas/HUD/ObjectiveOverlay/ObjectiveCompleted"));
    EXPECT_EQ(text->alpha(), 1.0f);
    EXPECT_EQ(image->alpha(), 1.0f);
    EXPECT_EQ(glm::vec3(text->color), textColour) << "only the alpha comes back";

    // The feedback clears itself, so it never stays over the next task's line.
    RunSeconds(1.7);
    EXPECT_FALSE(Active("Canvas/HUD/ObjectiveOverlay/ObjectiveCompleted"));
    EXPECT_FALSE(Active("Canvas/HUD/ObjectiveOverlay/Tick"));
    // A second run must start from the cleared state the first one left behind; the tick mark
    // coming on again shows that it does.
    ui->ObjectiveCompletedUI();
    EXPECT_TRUE(Active("Canvas/HUD/ObjectiveOverlay/Tick")) << "and plays again for the next task";
}

TEST_F(Hud, TheEternityCardFadesInAndOutWithItsCaption) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    ASSERT_TRUE(ui->oneEternityLater);
    ui->oneEternityLater->gameObject().SetActive(true);
    // The first argument is the alpha to reach and the second the seconds to take. The card was
    // switched on by hand just before, and the same call with 0 fades it out again.
    ui->FadeInOutOneEternityLater(1.0f, 0.5f);
    RunSeconds(0.5 + kTick);
    EXPECT_EQ(GroupAlpha("Canvas/OneEternityLater"), 1.0f);
    ui->FadeInOutOneEternityLater(0.0f, 0.5f);
    RunSeconds(0.5 + kTick);
    EXPECT_EQ(GroupAlpha("Canvas/OneEternityLater"), 0.0f);
}

TEST_F(Hud, TurningTheUiOffHidesTheCanvasButKeepsTheScreenManagersTimers) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    ui->ShowToastMicrowave();
    ui->TurnOffUI();  // the catch scene
    EXPECT_FALSE(ui->IsCameraActive());
    Tap("Canvas/HUD/PauseButton");
    EXPECT_FALSE(ui->isGamePaused) << "no taps on a hidden canvas";
    // Longer than the 0.5 s fade in and shorter than the 1.75 s at which the fade out begins, so a
    // toast that ran behind the hidden canvas stands at exactly full alpha.
    RunSeconds(1.0);
    ui->TurnOnUI();
    EXPECT_TRUE(ui->IsCameraActive());
    EXPECT_EQ(GroupAlpha("Canvas/MicrowaveToast"), 1.0f) << "the toast went on meanwhile";
    Tap("Canvas/HUD/PauseButton");
    EXPECT_TRUE(ui->isGamePaused);
}

// A drag on a slider, as a finger would do it: down at `fraction` of its width, then up.
void DragSlider(GameFixture& f, platform::UiSlider& slider, float fraction) {
    auto* system = f.engine->system<platform::UiSystem>();
    system->Layout();  // as the frame on screen laid it out
    auto* rect = slider.gameObject().GetComponent<platform::UiRect>();
    // A failed assertion returns from this helper and not from the test that called it. The
    // rectangle has no usable place until a layout has been done, hence the Layout call above.
    ASSERT_TRUE(rect && rect->laidOut());
    float scale = system->PointerScale();
    platform::CanvasRect box = rect->screenRect();
    // The point lies at the given share of the width and halfway up: on a box from 100 to 300, a
    // fraction of 0.25 gives 150. It is in layout units and is divided by the pointer scale before
    // it goes in as input.
    glm::vec2 at{box.min.x + fraction * box.width(), box.centre().y};
    platform::InputCommand down;
    down.pointers.push_back({1, platform::PointerPhase::Down, at / scale});
    f.engine->SetInput(down);
    // Down and up need a tick each, or the press would be replaced before the slider saw it. Both
    // carry pointer id 1, so the release belongs to the same finger.
    f.engine->Tick();
    platform::InputCommand up;
    up.pointers.push_back({1, platform::PointerPhase::Up, at / scale});
    f.engine->SetInput(up);
    f.engine->Tick();
}

TEST_F(Hud, SettingsSlidersSetTheMusicAndTheSoundVolumes) {
    PlayLevel();
    auto* bank = SoundManager::instance.Get();
    ASSERT_NE(bank, nullptr);
    Tap("Canvas/HUD/PauseButton");
    Tap("Canvas/PausePanel/Panel/SettingsButton");
    ASSERT_TRUE(Active("Canvas/SettingsPanel"));
    EXPECT_TRUE(HasEvent("MainMenu:Settings:Tap"));

    UIManager* ui = UIManager::instance.Get();
    DragSlider(*this, *ui->backgroundMusicSlider, 0.25f);
    DragSlider(*this, *ui->SoundSlider, 0.6f);
    // The slider's value need only be near the point touched. The audio sources are then compared
    // with the value it really took, so their tolerance can be far tighter.
    EXPECT_NEAR(ui->backgroundMusicSlider->value(), 0.25f, 0.02f);
    EXPECT_NEAR(bank->bgAudioSource->volume, ui->backgroundMusicSlider->value(), 1e-6f);
    float sound = ui->SoundSlider->value();
    EXPECT_NEAR(sound, 0.6f, 0.02f);
    EXPECT_NEAR(bank->genericAudioSource->volume, sound, 1e-6f);
    EXPECT_NEAR(bank->BreakSoundrAudioSource->volume, sound, 1e-6f);
    EXPECT_NEAR(bank->CatIdleAudioSource->volume, sound, 1e-6f);
    EXPECT_NE(bank->kidDialogueAudioSource->volume, sound) << "the kids' source keeps its own volume";
    // The teacher and her voice are checked where the level has them; a level without either still
    // passes.
    if (auto* gm = GameManager::instance.Get(); gm && gm->teacher) {
        if (auto* voice = gm->teacher->GetComponent<platform::AudioSource>()) {
            EXPECT_NEAR(voice->volume, sound, 1e-6f);
        }
    }

    Tap("Canvas/SettingsPanel/Panel/CloseButton");
    EXPECT_FALSE(Active("Canvas/SettingsPanel"));
    EXPECT_TRUE(Active("Canvas/PausePanel"));
}

// A tutorial card and the guide dog's lines are drawn over the HUD, but the panels that stop play must
// cover them: the pause panel, its settings and the power-up offer. Confirm then answers the panel on top,
// and the card is still there after it.
TEST_F(Hud, PanelsThatStopPlayCoverATutorialCard) {
    PlayLevel();
    Tap("Player/TutorialCanvas/IntroCinematicObject/SkipButton");  // the level's opening film
    UIManager* ui = UIManager::instance.Get();
    const std::string card = "Player/TutorialCanvas/ObjectiveTutorialPanel";
    // The card is put up by hand, so the test does not depend on when the level itself would show
    // it.
    platform::SetActive(ui->objectiveTutorialPanel, true);
    RunSeconds(1.0);  // the card's entrance
    auto press = [&](platform::Button b) {
        platform::InputCommand c;
        c.pressed = c.held = static_cast<uint32_t>(b);
        engine->SetInput(std::move(c));
        engine->Tick();
        engine->SetInput({});
    };
    // Tells whether a press at the middle of the object would reach that object. The point is
    // hit-tested, the hit is resolved to the node that handles it, and that node must be the
    // object's own.
    auto onTop = [&](const std::string& path) {
        // Fetched afresh on each call, since panels open and close between the checks.
        const platform::UiLayout& layout = engine->system<platform::UiSystem>()->Layout();
        platform::SceneObject* object = engine->Find(path);
        if (!object) return false;
        const int node = layout.NodeOf(*object);
        // An object that is missing or not laid out gives false without the "is covered" failure,
        // which is kept for something else taking the hit.
        if (node < 0) return false;
        const int hit = layout.HandlerNode(layout.HitTest(layout.nodes()[node].box.centre()));
        if (hit != node) ADD_FAILURE() << path << " is covered";
        return hit == node;
    };
    ASSERT_TRUE(onTop(card + "/Card/OkButton")) << "the card is over the HUD";

    press(platform::Button::Pause);
    ASSERT_TRUE(ui->isGamePaused);
    EXPECT_TRUE(onTop("Canvas/PausePanel/Panel/ResumeButton")) << "the card does not cover Resume";
    Tap("Canvas/PausePanel/Panel/SettingsButton");
    EXPECT_TRUE(onTop("Canvas/SettingsPanel/Panel/CloseButton")) << "nor the settings";
    // The settings have to be closed first, so that the pause panel is the top one when Confirm is
    // pressed.
    Tap("Canvas/SettingsPanel/Panel/CloseButton");
    press(platform::Button::Confirm);
    EXPECT_FALSE(ui->isGamePaused) << "Confirm is the pause panel's Resume, not the card's OK";
    EXPECT_TRUE(Active(card));

    RunSeconds(0.2);  // the pause panel's own exit
    ui->EnableVGP();
    engine->Tick();
    EXPECT_TRUE(onTop("Canvas/PowerUpOffer/DiscoOffer/Panel/NoThanksButton")) << "nor the power-up offer";
}

// The flying inventory's card has no pictures to show, so it names the item it offers; it must never be
// a blank tile. A new task takes the old offer away, and its own comes a few seconds into it.
TEST_F(Hud, TheFlyingInventoryCardNamesTheItemTheCurrentTaskNeeds) {
    PlayLevel(9);
    const std::string card = "Canvas/GameplayUI/FlyingInventory";
    // Looks the label up again at each call, so it reads the text of the offer now on the card.
    auto label = [&] { return engine->Find(card + "/Label")->GetComponent<platform::UiText>()->text; };
    ASSERT_TRUE(RunUntil([&] { return Active(card); }, 10.0));
    EXPECT_EQ(label(), "Glue");
    EXPECT_FALSE(engine->Find(card + "/Icon")->GetComponent<platform::UiImage>()->enabled())
        << "no sprite: no white square";

    // Moves the level on to its next task without playing the current one, which must withdraw the
    // offer by the following tick.
    TaskProtocol::ChangeTask(*TaskProtocol::CurrentLevel());  // the horse is glued
    engine->Tick();
    EXPECT_FALSE(Active(card)) << "no glue offered for the slide";
    // Stops half a second short of the first offer. The one-second window after it then reaches
    // half a second past the due time, so an offer that is early or late by more than that fails.
    RunSeconds(FlyingInventoryManager::kFirstOfferSeconds - 0.5);
    EXPECT_FALSE(Active(card));
    ASSERT_TRUE(RunUntil([&] { return Active(card); }, 1.0));
    EXPECT_EQ(label(), "Soap");
}

// The settings screen is where a player reaches the privacy choices: each button places its pop-up.
TEST_F(Hud, SettingsPrivacyButtonsPlaceTheirPopUps) {
    PlayLevel();
    Tap("Canvas/HUD/PauseButton");
    Tap("Canvas/PausePanel/Panel/SettingsButton");
    ASSERT_TRUE(Active("Canvas/SettingsPanel"));

    Tap("Canvas/SettingsPanel/Panel/DoNotSellButton");
    // The pop-up is found by its own root path and not under Canvas, unlike the settings panel
    // that opened it.
    EXPECT_TRUE(Active("CCPA_Popup")) << "the California choice";
    Tap("CCPA_Popup/Panel/DoNotSellButton");
    EXPECT_FALSE(Active("CCPA_Popup"));

    Tap("Canvas/SettingsPanel/Panel/WithdrawConsentButton");
    EXPECT_TRUE(HasEvent("SettingPopup:WithdrawConsentPressed"));
    EXPECT_TRUE(Active("ConsentWithdraw_Popup"));
}

TEST_F(Hud, AnActionButtonRunsOnlyTheLastListenerSetOnIt) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    ui->PickBtn(true);
    // Separate counters tell a replaced listener from an added one: if listeners piled up, the
    // first would also reach 1.
    int first = 0, second = 0;
    ui->SetPickButtonListener([&] { ++first; });
    ui->SetPickButtonListener([&] { ++second; });
    Tap("Canvas/GameplayUI/PickButton");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The second listener is still set, so it is the hiding alone that must stop the tap.
    ui->PickBtn(false);
    Tap("Canvas/GameplayUI/PickButton");
    EXPECT_EQ(second, 1) << "a hidden button takes no taps";
}

// The cat's pick key and a tutorial's hand press the pick button through the HUD's joint as a tap would:
// only a shown, interactable button with something on offer is pressed.
TEST_F(Hud, APressOfThePickButtonThroughTheJointCountsOnlyWhereATapWould) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    tabby::Hud* hud = tabby::Hud::instance.Get();
    // Both pointers must lead to the same object, or a listener set through one would not be the
    // one pressed through the other.
    ASSERT_EQ(hud, ui) << "the screen manager answers the HUD's joint";
    auto* button = Object("Canvas/GameplayUI/PickButton")->GetComponent<platform::UiButton>();
    ASSERT_NE(button, nullptr);
    struct Case {
        const char* what;
        bool shown, interactable, listener, pressed;
    };
    // The first row meets all three conditions and each later row drops just one, so a failing row
    // names the condition that was ignored.
    const Case cases[] = {
        // clang-format off
        {"shown, interactable, with an offer", true,  true,  true,  true},
        {"hidden",                             false, true,  true,  false},
        {"not interactable",                   true,  false, true,  false},
        {"nothing on offer",                   true,  true,  false, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        int presses = 0;
        // Shown, interactable and listener are all set anew for each row, so nothing carries over
        // from the row before.
        ui->PickBtn(c.shown);
        button->interactable = c.interactable;
        if (c.listener)
            hud->SetPickButtonListener([&] { ++presses; });
        else
            hud->SetPickButtonListener({});
        // The returned answer and the listener's count are checked apart: a press that is refused
        // must also run nothing.
        EXPECT_EQ(hud->PressPickButton(), c.pressed) << c.what;
        EXPECT_EQ(presses, c.pressed ? 1 : 0) << c.what;
    }
}

TEST_F(Hud, ThePrivacyButtonOpensOnlyWebAddresses) {
    PlayLevel();
    UIManager* ui = UIManager::instance.Get();
    ui->privacyPolicyUrl = "file:///etc/passwd";
    ui->OpenPrivacyPolicy();
    EXPECT_TRUE(LogHas("is not an http or https address; not opened"));
    // The cast gives null if the engine holds another kind of browser, which the assertion catches
    // before the list of opened pages is read.
    auto* browser = dynamic_cast<platform::RecordingBrowser*>(&engine->services().browser());
    ASSERT_TRUE(browser) << "a headless run opens pages in the recording browser";
    EXPECT_TRUE(browser->opened().empty());
    ui->privacyPolicyUrl = "https://tabbyriot.example/privacy";
    ui->OpenPrivacyPolicy();
    // The whole list is compared, so the refused file address must have left no entry and the web
    // address exactly one.
    EXPECT_EQ(browser->opened(), std::vector<std::string>{"https://tabbyriot.example/privacy"});
    // Both calls count, since the event records the button press and not the opening of a page.
    EXPECT_EQ(CountEvent("SettingPopup:PrivacyPolicyOkPressed"), 2);
}

}  // namespace
