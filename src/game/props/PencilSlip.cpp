// The scattered pencils.
#include "props/PencilSlip.h"

#include "core/KidReactions.h"
#include "core/MissKrumb.h"
#include "platform/content/Registry.h"
#include "props/PlayerKidReactions.h"

namespace tabby {

void PencilSlip::OnEnable() {
    SlipTrap::OnEnable();
    // The pencils stay: a kid that never reaches them must not wait for them forever.
    Invoke([this] { ResetKids(); }, lureSeconds);
}

void PencilSlip::OnTeacher(MissKrumb& teacher) {
    teacher.SlipOnPencils(slipPos.Get());
}

void PencilSlip::OnCat(PlayerKidReactions& cat) {
    cat.MakePlayerKidSlipPencil(slipPos.Get());
}

void PencilSlip::OnKid(KidReactions& kid) {
    kid.SlipOnPencils(slipPos.Get());
}

void PencilSlip::Register(platform::ContentRegistry& r) {
    r.Register<PencilSlip>("PencilSlip").Inherits(*r.Find("SlipTrap")).Field("lureSeconds", &PencilSlip::lureSeconds);
}

}  // namespace tabby
