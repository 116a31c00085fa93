// The banana peel.
#include "props/BananaSlip.h"

#include "core/KidReactions.h"
#include "platform/content/Registry.h"
#include "props/PlayerKidReactions.h"

namespace tabby {

void BananaSlip::OnEnable() {
    SlipTrap::OnEnable();
    // The peel stays where it fell: a kid that never reaches it must not wait for it forever.
    Invoke([this] { ResetKids(); }, lureSeconds);
}

void BananaSlip::OnTeacher(MissKrumb& /*teacher*/) {}

void BananaSlip::OnCat(PlayerKidReactions& cat) {
    cat.MakePlayerKidSlipBanana(slipPos.Get());
}

void BananaSlip::OnKid(KidReactions& kid) {
    kid.SlipOnBanana();
    SlipDelayLater();
}

void BananaSlip::SlipDelay() {
    CountSlip();
}

void BananaSlip::Register(platform::ContentRegistry& r) {
    r.Register<BananaSlip>("BananaSlip").Inherits(*r.Find("SlipTrap")).Field("lureSeconds", &BananaSlip::lureSeconds);
}

}  // namespace tabby
