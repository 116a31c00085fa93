// The revive screen's countdown.
#include "ui/ReviveTimerScript.h"

#include "core/PrefManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiImage.h"

#include <algorithm>

namespace tabby {

namespace {
// Both ways of giving up end in this scene: the countdown below when it runs out, and the
// manager's NoThanksRevivePanel, which sets the same failed flag first.
constexpr int kLevelEndScene = 2;
}

void ReviveTimerScript::OnEnable() {
    // Put back to the constant at every showing, so a WaitTime loaded through the registered field
    // does not outlast this line.
    WaitTime = kWaitTime;
    StartRoutine(Countdown());
}

platform::Routine ReviveTimerScript::Countdown() {
    const platform::Micros wait = platform::SecondsToMicros(WaitTime);
    platform::Micros timer = 0;
    while (timer <= wait) {
        // Despite its name this is the share already used: 1.25 s of 5 s gives 0.25, and the bar
        // shows 0.75. A wait of zero counts as used up, which also avoids dividing by zero.
        float left = wait > 0 ? static_cast<float>(timer) / static_cast<float>(wait) : 1.0f;
        if (auto* bar = filler.Get()) bar->fillAmount = 1.0f - std::clamp(left, 0.0f, 1.0f);
        // Added after the bar is set, so the first pass shows it full.
        timer += engine().clock().scaledDelta();
        co_await platform::NextFrame();
    }
    // Out of time: the level is failed, and the level-end scene shows the fail panel.
    PrefManager::SetIsLevelFailed(true);
    engine().LoadScene(kLevelEndScene);
    gameObject().SetActive(false);
}

void ReviveTimerScript::Register(platform::ContentRegistry& registry) {
    registry.Register<ReviveTimerScript>("ReviveTimerScript")
        .Field("WaitTime", &ReviveTimerScript::WaitTime)
        .Field("filler", &ReviveTimerScript::filler);
}

}  // namespace tabby
