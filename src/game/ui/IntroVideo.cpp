// The intro film's player.
#include "ui/IntroVideo.h"

#include "core/GameManager.h"
#include "platform/character/CharacterController.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace tabby {

namespace {
}  // namespace

void IntroVideo::Start() {
    // The first tutorial's image, which the level loader shows under the film, takes no tap until the film
    // is over: its tap starts the tutorial, and the film's end decides whether the letter and the objective
    // panel come first.
    UIManager* ui = UIManager::instance.Get();
    platform::SceneObject* image = ui ? ui->tutorialImage.Get() : nullptr;
    if (auto* button = image ? image->GetComponent<platform::UiButton>() : nullptr;
        button && button->interactable) {
        button->interactable = false;
        heldButton_ = button;
    }
}

void IntroVideo::Update() {
    if (ended_) return;
    if (!playing_) {
        // Play starts with the chapter panel's Play, or at once when a level goes straight into play.
        UIManager* ui = UIManager::instance.Get();
        if (ui && ui->isLevelStarted) Play();
        return;
    }
    // The film runs on scaled time, so a pause (its panel drawn over this canvas) holds it where it was.
    played_ += engine().clock().scaledDelta();
    const platform::Micros length = platform::SecondsToMicros(std::max(playSeconds, 0.0f));
    if (auto* bar = progressBar.Get())
        bar->fillAmount = length > 0 ? std::clamp(static_cast<float>(played_) / length, 0.0f, 1.0f) : 1.0f;
    if (played_ >= length) End();
}

void IntroVideo::Play() {
    // The cat stays put under the card: keys and the pad would otherwise walk it out of its spawn unseen.
    GameManager* gm = GameManager::instance.Get();
    platform::SceneObject* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    if (auto* controller = cat ? cat->GetComponent<platform::CharacterController>() : nullptr;
        controller && !controller->inputLocked()) {
        controller->SetInputLocked(true);
        lockedCat_ = controller;
    }
    playing_ = true;
    played_ = 0;
    if (auto* bar = progressBar.Get()) bar->fillAmount = 0.0f;
    SetActive(cutSceneRender, true);
    SetActive(introCinematicObject, true);
}

void IntroVideo::Skip() {
    if (playing_) End();
}

void IntroVideo::End() {
    playing_ = false;
    ended_ = true;
    if (auto* button = heldButton_.Get()) button->interactable = true;
    heldButton_.Reset();
    if (auto* controller = lockedCat_.Get()) controller->SetInputLocked(false);
    lockedCat_.Reset();
    loopPointReached.Invoke();
}

void IntroVideo::DisableCutscene() {
    if (UIManager* ui = UIManager::instance.Get()) ui->DisableCutscene();
}

void IntroVideo::Register(platform::ContentRegistry& registry) {
    registry.Register<IntroVideo>("IntroVideo")
        .Field("playSeconds", &IntroVideo::playSeconds)
        .Field("cutSceneRender", &IntroVideo::cutSceneRender)
        .Field("introCinematicObject", &IntroVideo::introCinematicObject)
        .Field("progressBar", &IntroVideo::progressBar)
        .Field("loopPointReached", &IntroVideo::loopPointReached)
        .Op("Skip", &IntroVideo::Skip)
        .Op("DisableCutscene", &IntroVideo::DisableCutscene);
}

}  // namespace tabby
