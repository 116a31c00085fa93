// The water puddle.
#include "props/WaterPuddle.h"

#include "core/GameManager.h"
#include "core/KidReactions.h"
#include "core/MissKrumb.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "props/PlayerKidReactions.h"

namespace tabby {

// Answers a step into the water: the teacher or a kid slips and SlipDelay follows later, starting
// the fade and trying the count, while the cat's slip removes the puddle at once.
void WaterPuddle::OnTeacher(MissKrumb& teacher) {
    teacher.SlipInPuddle(slipPos.Get());
    SlipDelayLater();
}

void WaterPuddle::OnCat(PlayerKidReactions& cat) {
    cat.MakePlayerKidSlip(slipPos.Get());
    // The cat's own slip counts nothing and takes the puddle with it.
    engine().Destroy(&TrapRoot());
}

void WaterPuddle::OnKid(KidReactions& kid) {
    kid.SlipInPuddle(slipPos.Get());
    SlipDelayLater();
}

void WaterPuddle::SlipDelay() {
    GameManager* gm = GameManager::instance.Get();
    // Several slips can each bring a SlipDelay, so fading_ keeps the fade to one run. During a
    // food fight no fade starts, yet the slip is still put to CountSlip.
    if (!(gm && gm->isFoodFight) && !fading_) {
        fading_ = true;
        StartRoutine(FadeOut());
    }
    CountSlip();
}

platform::Routine WaterPuddle::FadeOut() {
    // Indices 2, 1, 0 go dark at 0.75, 1.5 and 2.25 s. A shorter list skips the switch but not the
    // wait.
    for (int i = 2; i >= 0; --i) {
        co_await platform::WaitSeconds(kFadeStepSeconds);
        if (static_cast<size_t>(i) < particles.size())
            if (auto* p = particles[static_cast<size_t>(i)].Get()) p->SetActive(false);
    }
    engine().Destroy(&TrapRoot());
}

void WaterPuddle::Register(platform::ContentRegistry& r) {
    // The base entry is dereferenced unchecked, so SlipTrap::RegisterShared has to run on this
    // registry first.
    r.Register<WaterPuddle>("WaterPuddle")
        .Inherits(*r.Find("SlipTrap"))
        .Field("particles", &WaterPuddle::particles);
}

}  // namespace tabby
