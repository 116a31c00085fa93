// The intro film's player: a title card that stands in for the intro video at the start of play of every
// level, with a Skip button, and the film's end event that hands the screen back to the tutorials.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/ui/UiEvent.h"

namespace platform {
class ContentRegistry;
class CharacterController;
class UiButton;
class UiImage;
}  // namespace platform

namespace tabby {

// On the tutorial canvas, on the object the screen manager knows as `introCutScene`. It waits until play
// of the level has started, then shows the card for `playSeconds` of scaled time (the pause panel holds
// it) or until Skip, and then raises `loopPointReached` once. Content binds that event to
// `UIManager.DisableCutscene`, which hides the film's objects and decides what comes after it. Until the
// end the first tutorial's image takes no tap.
class IntroVideo : public platform::Component {
  public:
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    static constexpr float kPlaySeconds = 3.0f;

    float playSeconds = kPlaySeconds;   // seconds of scaled time
    ObjectHandle cutSceneRender;        // the full-screen card the film is shown on
    ObjectHandle introCinematicObject;  // what plays over the film: the Skip button and the time bar
    platform::Handle<platform::UiImage> progressBar;  // optional; its fill is the part already played
    platform::UiEvent<> loopPointReached;             // the film is over (played through or skipped)

    void Start() override;
    void Update() override;

    // Ends the film now; nothing once it is over or before it has begun.
    void Skip();
    // The end event's usual taker: the screen manager lives on another canvas, out of this file's reach.
    void DisableCutscene();

    bool isPlaying() const { return playing_; }
    bool hasEnded() const { return ended_; }

    static void Register(platform::ContentRegistry& registry);

  private:
    void Play();
    void End();

    bool playing_ = false;
    bool ended_ = false;
    platform::Micros played_ = 0;                      // scaled time shown so far
    platform::Handle<platform::UiButton> heldButton_;  // the tutorial image's, inert while the film is on
    platform::Handle<platform::CharacterController> lockedCat_;  // the cat's movement, held while it plays
};

}  // namespace tabby
