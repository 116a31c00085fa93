// The window's test advert over the suspended game.
#include "platform/render/TestAdScreen.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

// Shows one advert at a time as a card over the game, acting as the local network's presenter.
// Present stores the advert and saves then stops the game's time scale and sound; Draw paints the
// card, and Update, a tap or Escape ends it through Close, which restores what was saved and tells
// the network whether the countdown was watched out. The stored advert is the one sign that the
// screen is up, so the other methods do little or nothing without it.
TestAdScreen::TestAdScreen(Engine& engine) : engine_(engine), network_(engine.services().localAds()) {
    if (network_)
        network_->SetPresenter(this);
    else
        engine_.log().Warning(
            "ads: the advertising network is not the local one: no test advert in the window");
}

// Withdraws the pointer given in the constructor, so the network isn't left with a presenter that
// no longer exists.
TestAdScreen::~TestAdScreen() {
    if (network_) network_->SetPresenter(nullptr);
}

void TestAdScreen::Present(const ShownAd& ad) {
    // A second advert is ignored while one is up; taking it would save the stopped time scale and
    // paused sound as if they were the game's own.
    if (ad_) return;
    ad_ = ad;
    timeScale_ = engine_.clock().timeScale();
    engine_.clock().SetTimeScale(0.0f);
    if (auto* audio = engine_.system<AudioSystem>()) {
        audioPaused_ = audio->listenerPaused();
        audio->SetListenerPaused(true);
    }
    engine_.log().Info("ads: the test advert is up; the game waits under it");
}

double TestAdScreen::SecondsLeft() const {
    if (!ad_) return 0.0;
    const double length = ad_->format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    const double shown = MicrosToSeconds(engine_.clock().realNow() - ad_->shownAt);
    // A rewarded advert shown 3.2 seconds ago has 1.8 left; past the end the result stays at 0.
    return std::max(0.0, length - shown);
}

void TestAdScreen::Close(bool watchedToEnd) {
    if (!ad_) return;
    // Cleared before the network is told, so a Present made from within that call would be
    // accepted, and would save the values restored here.
    ad_.reset();
    engine_.clock().SetTimeScale(timeScale_);
    if (auto* audio = engine_.system<AudioSystem>()) audio->SetListenerPaused(audioPaused_);
    if (network_) network_->Close(watchedToEnd);
}

void TestAdScreen::Update() {
    if (ad_ && closesItself && SecondsLeft() <= 0.0) Close(true);
}

void TestAdScreen::PointerDown(glm::vec2 pixel) {
    if (!ad_) return;
    // The button counts only after the countdown; until then a tap on its place is a click on the
    // advert like any other. Its place comes from the size last drawn, as the pointer event
    // carries no screen size.
    if (SecondsLeft() <= 0.0 && CloseButton(lastScreen_).Contains(pixel)) {
        Close(true);
        return;
    }
    if (network_) network_->Click();
}

void TestAdScreen::EscapePressed() {
    // Counts as watched only if the countdown had already run out.
    if (ad_) Close(SecondsLeft() <= 0.0);
}

CanvasRect TestAdScreen::CloseButton(glm::ivec2 screen) {
    const float w = static_cast<float>(screen.x);
    // A 72 pixel square, 24 from the top and right edges: on a 1280 wide screen it spans x 1184 to
    // 1256.
    return {{w - 96.0f, 24.0f}, {w - 24.0f, 96.0f}};
}

void TestAdScreen::Draw(CanvasDrawer& drawer, glm::ivec2 screen) {
    if (!ad_) return;
    lastScreen_ = screen;
    const glm::vec2 size(screen);
    const bool rewarded = ad_->format == AdFormat::Rewarded;
    // The whole window: the game shows faintly through, and nothing of it can be touched.
    drawer.FillRect({{0.0f, 0.0f}, size}, {0.04f, 0.05f, 0.10f, 0.82f}, 0.0f);

    // On 1280 x 720 both caps apply, giving a 760 x 440 card from (260, 140) to (1020, 580);
    // smaller windows shrink it in proportion.
    const glm::vec2 cardSize(std::min(size.x * 0.7f, 760.0f), std::min(size.y * 0.66f, 440.0f));
    const CanvasRect card{(size - cardSize) * 0.5f, (size + cardSize) * 0.5f};
    drawer.FillRect(
        card, rewarded ? glm::vec4(0.98f, 0.76f, 0.18f, 1.0f) : glm::vec4(0.27f, 0.62f, 0.93f, 1.0f), 24.0f);
    drawer.StrokeRect(card, {1.0f, 1.0f, 1.0f, 0.9f}, 4.0f, 24.0f);

    // Places one centred line of text, with its top measured down from the card's top edge and 24
    // pixels kept free at either side.
    auto line = [&](const std::string& text, float top, float height, float fontSize, glm::vec4 colour) {
        TextDraw t;
        t.rect = {{card.min.x + 24.0f, card.min.y + top}, {card.max.x - 24.0f, card.min.y + top + height}};
        t.text = text;
        t.fontSize = fontSize;
        t.colour = colour;
        t.alignment = TextAnchor::MiddleCenter;
        drawer.Text(t);
    };
    const glm::vec4 ink(0.08f, 0.09f, 0.16f, 1.0f);
    line("TEST ADVERT", 28.0f, 60.0f, 52.0f, ink);
    line(std::string(rewarded ? "Rewarded video" : "Interstitial") + " - " + ad_->placement, 96.0f, 36.0f,
         26.0f, ink);
    line(std::string("Local test network - ") + ad_->unit, 134.0f, 30.0f, 20.0f, {0.1f, 0.1f, 0.2f, 0.7f});

    const double left = SecondsLeft();
    if (left > 0.0) {
        // Rounded up, so 2.1 seconds left reads 3 and the number never shows 0 while the countdown
        // runs.
        const int whole = static_cast<int>(std::ceil(left));
        line((rewarded ? "Reward in " : "Close in ") + std::to_string(whole), 200.0f, 80.0f, 64.0f, ink);
        // The countdown's bar drains as the advert runs.
        const double length = rewarded ? kRewardedSeconds : kInterstitialSeconds;
        // The share of the time already run: with 2 of 5 seconds left it is 0.6, and the ink
        // covers 60% of the bar from the left.
        const float done = 1.0f - static_cast<float>(left / length);
        const CanvasRect bar{{card.min.x + 60.0f, card.max.y - 70.0f},
                             {card.max.x - 60.0f, card.max.y - 46.0f}};
        drawer.FillRect(bar, {1.0f, 1.0f, 1.0f, 0.5f}, 12.0f);
        drawer.FillRect({bar.min, {bar.min.x + bar.width() * done, bar.max.y}}, ink, 12.0f);
        line("Esc closes it now" + std::string(rewarded ? " (no reward)" : ""), cardSize.y - 40.0f, 30.0f,
             18.0f, {0.1f, 0.1f, 0.2f, 0.7f});
    } else {
        if (rewarded) line("Reward earned!", 200.0f, 80.0f, 56.0f, {0.05f, 0.45f, 0.12f, 1.0f});
        line("Tap X to go back to the game", 290.0f, 40.0f, 24.0f, ink);
        const CanvasRect x = CloseButton(screen);
        // A radius of 36 is half the button's side, which rounds the square into a disc.
        drawer.FillRect(x, {1.0f, 1.0f, 1.0f, 0.95f}, 36.0f);
        drawer.Line(x.min + glm::vec2(22.0f), x.max - glm::vec2(22.0f), ink, 6.0f);
        drawer.Line({x.max.x - 22.0f, x.min.y + 22.0f}, {x.min.x + 22.0f, x.max.y - 22.0f}, ink, 6.0f);
    }
}

}  // namespace platform
