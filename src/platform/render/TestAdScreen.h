// The window's test advert: a modal full-screen card over the suspended game while the local advertising
// network shows an advert. A countdown, then a close button; a rewarded advert says when its reward is
// earned. The game's time, sound and input are held while it is up and handed back as they were.
#pragma once

#include "platform/services/Advertising.h"
#include "platform/ui/CanvasDrawer.h"

#include <glm/glm.hpp>

#include <optional>

namespace platform {

class Engine;

class TestAdScreen : public AdPresenter {
  public:
    // Seconds of real game time before the close button shows (and a rewarded advert's reward is earned).
    static constexpr double kInterstitialSeconds = 3.0;
    static constexpr double kRewardedSeconds = 5.0;

    // Presents the engine's local network's adverts from now until it goes.
    explicit TestAdScreen(Engine& engine);
    ~TestAdScreen() override;
    TestAdScreen(const TestAdScreen&) = delete;
    TestAdScreen& operator=(const TestAdScreen&) = delete;

    void Present(const ShownAd& ad) override;
    bool up() const { return ad_.has_value(); }
    // Seconds left on the countdown (0 once the close button shows).
    double SecondsLeft() const;

    // A watched run (the bot, a replay) has nobody to close it: it closes itself at the countdown's end.
    bool closesItself = false;
    // Once a frame: the self-closing advert's end.
    void Update();
    // The player's pointer (screen pixels) and keys while it is up: the close button closes it once the
    // countdown is over, a tap elsewhere is a click on the advert, Escape closes it at once (a rewarded
    // advert closed before its countdown's end earns nothing).
    void PointerDown(glm::vec2 pixel);
    void EscapePressed();

    void Draw(CanvasDrawer& drawer, glm::ivec2 screen);
    // Where the close button sits on a screen of this size.
    static CanvasRect CloseButton(glm::ivec2 screen);

  private:
    void Close(bool watchedToEnd);

    Engine& engine_;
    LocalAdNetwork* network_ = nullptr;
    std::optional<ShownAd> ad_;
    glm::ivec2 lastScreen_{1280, 720};
    // What the advert took from the game, given back when it closes.
    float timeScale_ = 1.0f;
    bool audioPaused_ = false;
};

}  // namespace platform
